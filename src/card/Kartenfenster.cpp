/*
 * Builds a card window from a design list: each design entry becomes a Qt widget stored under its
 * name, then the typed member pointers are looked up by name and the elements of control arrays,
 * named like "picGpKat(0)", are gathered into vectors at their index. A colour that is set is kept
 * twice, as a widget property and in the palette, so that Hintergrundfarbe and Schriftfarbe read
 * back exactly what was set. Locked controls get an event filter that drops the user's input.
 * Further mark elements are cloned on demand from element 0 of their array, and
 * ErzeugenGruppenmarken lays four of them out in rows 480 twips apart, handing each step to
 * `weiter` on its own.
 */
#include "card/Kartenfenster.h"

#include "platform/disabledlook.h"
#include "platform/fonts.h"
#include "platform/twips.h"
#include "platform/vberror.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVariant>

using namespace platform;

namespace {

// The property names under which the set colours are kept; a widget that never had a colour set
// has no such property.
const char* const kGrund = "BackColor";
const char* const kSchrift = "ForeColor";
// The palette's roles of a control's text (a text box's, a button's, a
// label's or frame's).
constexpr QPalette::ColorRole kTextrollen[] = {QPalette::Text, QPalette::ButtonText, QPalette::WindowText};

// "picGpKat(0)" -> ("picGpKat", 0); any other name -> (name, -1).
std::pair<QString, int> Feldelement(const QString& name) {
  // Example: "picGpKat(12)" gives auf 8, and mid(9, 12 - 8 - 2) is "12", so the result is
  // ("picGpKat", 12); "name()" or "name(x)" fail toInt and give (name, -1).
  const int auf = name.indexOf(QLatin1Char('('));
  if (auf < 0 || !name.endsWith(QLatin1Char(')'))) return {name, -1};
  bool ok = false;
  const int index = name.mid(auf + 1, name.size() - auf - 2).toInt(&ok);
  return ok ? std::pair<QString, int>{name.left(auf), index} : std::pair<QString, int>{name, -1};
}

// Keeps the user's hands off a locked list: no click opens it, no key or
// wheel changes its row or text. What code sets still shows.
class Verriegelung : public QObject {
 public:
  using QObject::QObject;

 protected:
  // Mouse presses, releases, double clicks and the wheel are swallowed, and so is every key but
  // Tab and Backtab, so that focus can still move through a locked list.
  bool eventFilter(QObject* objekt, QEvent* e) override {
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseButtonRelease:
      case QEvent::Wheel:
        return true;
      case QEvent::KeyPress: {
        const int taste = static_cast<QKeyEvent*>(e)->key();
        return taste != Qt::Key_Tab && taste != Qt::Key_Backtab;
      }
      default:
        return QObject::eventFilter(objekt, e);
    }
  }
};

// The "Verriegelt" property is what IstVerriegelt reads. An editable combo box gets the filter on
// its line edit too, because typed keys reach the line edit and not the box; the filter is the
// combo's child, so it lives as long as the combo.
void Verriegeln(QWidget* w) {
  w->setProperty("Verriegelt", true);
  if (auto* t = qobject_cast<QLineEdit*>(w)) t->setReadOnly(true);
  if (auto* t = qobject_cast<QPlainTextEdit*>(w)) t->setReadOnly(true);
  if (auto* c = qobject_cast<QComboBox*>(w)) {
    auto* sperre = new Verriegelung(c);
    c->installEventFilter(sperre);
    if (QLineEdit* text = c->lineEdit()) {
      text->setReadOnly(true);
      text->installEventFilter(sperre);
    }
  }
}

}  // namespace

// A null widget counts as not locked.
bool IstVerriegelt(const QWidget* w) { return w && w->property("Verriegelt").toBool(); }

QFont Fensterschrift(double punkte, bool fett) {
  // Zero or negative points give the default size of 8.25.
  return platform::windowFont(punkte > 0 ? punkte : 8.25, fett);
}

// An invalid QColor for null and for a widget whose colour was never set through
// SetzenHintergrundfarbe or SetzenSchriftfarbe.
QColor Hintergrundfarbe(const QWidget* w) { return w ? w->property(kGrund).value<QColor>() : QColor(); }
QColor Schriftfarbe(const QWidget* w) { return w ? w->property(kSchrift).value<QColor>() : QColor(); }

// Base, Button and Window are set in every colour group. Labels, frames and buttons paint that
// background only with autoFillBackground on, and a combo's line edit has its own palette, so it
// is given the same one.
void SetzenHintergrundfarbe(QWidget* w, const QColor& farbe) {
  if (!w) raiseError(err::ObjectRequired);
  w->setProperty(kGrund, farbe);
  QPalette pal = w->palette();
  for (auto rolle : {QPalette::Base, QPalette::Button, QPalette::Window}) pal.setColor(rolle, farbe);
  w->setPalette(pal);
  if (qobject_cast<QLabel*>(w) || qobject_cast<QGroupBox*>(w) || qobject_cast<QAbstractButton*>(w))
    w->setAutoFillBackground(true);
  if (auto* cmb = qobject_cast<QComboBox*>(w); cmb && cmb->lineEdit()) cmb->lineEdit()->setPalette(pal);
}

void SetzenSchriftfarbe(QWidget* w, const QColor& farbe) {
  if (!w) raiseError(err::ObjectRequired);
  w->setProperty(kSchrift, farbe);
  // The colour of an enabled control: a disabled one is drawn grey, as
  // every disabled control is, whatever its colour.
  QPalette pal = w->palette();
  // The Disabled group is left alone, so a disabled control keeps its grey text.
  for (auto gruppe : {QPalette::Active, QPalette::Inactive})
    for (auto rolle : kTextrollen) pal.setColor(gruppe, rolle, farbe);
  w->setPalette(pal);
  if (auto* cmb = qobject_cast<QComboBox*>(w); cmb && cmb->lineEdit()) cmb->lineEdit()->setPalette(pal);
}

// Controls are created in design order, so a container must come before the controls inside it:
// erzeugen looks the container up among those already made.
Kartenfenster::Kartenfenster(int fensterindex, const Kartenfensterdesign& design, QWidget* parent)
    : QWidget(parent), Fensterindex(fensterindex) {
  setFont(Fensterschrift());
  for (const Gestaltung& g : design) steuerelemente_.insert(g.name, erzeugen(g));

  // A name absent from the design, or a control of another class, leaves the member nullptr.
  auto nimm = [this](auto*& feld, const char* name) {
    feld = qobject_cast<std::remove_reference_t<decltype(feld)>>(steuerelemente_.value(QLatin1String(name)));
  };
  nimm(txtTitel, "txtTitel");
  nimm(txtNr, "txtNr");
  nimm(txtSpielregel, "txtSpielregel");
  nimm(cmbSpielerzahl, "cmbSpielerzahl");
  nimm(cmbMaterial, "cmbMaterial");
  nimm(cmbGruKat, "cmbGruKat");
  nimm(cmbMatKat, "cmbMatKat");
  nimm(cmbSpieleart, "cmbSpieleart");
  nimm(cmbForm1, "cmbForm1");
  nimm(cmbForm2, "cmbForm2");
  nimm(cmbOrt1, "cmbOrt1");
  nimm(cmbOrt2, "cmbOrt2");
  nimm(cmbWann1, "cmbWann1");
  nimm(cmbWann2, "cmbWann2");
  nimm(cmbCharacter1, "cmbCharacter1");
  nimm(cmbCharacter2, "cmbCharacter2");
  nimm(cmbBeteiligung, "cmbBeteiligung");
  nimm(cmbAnzahl, "cmbAnzahl");
  nimm(cmbSpezial, "cmbSpezial");
  nimm(imgForm1, "imgForm1");
  nimm(imgForm2, "imgForm2");
  nimm(imgOrt1, "imgOrt1");
  nimm(imgOrt2, "imgOrt2");
  nimm(imgWann1, "imgWann1");
  nimm(imgWann2, "imgWann2");
  nimm(imgCharacter1, "imgCharacter1");
  nimm(imgCharacter2, "imgCharacter2");
  nimm(picForm1, "picForm1");
  nimm(picForm2, "picForm2");
  nimm(picOrt1, "picOrt1");
  nimm(picOrt2, "picOrt2");
  nimm(picWann1, "picWann1");
  nimm(picWann2, "picWann2");
  nimm(picCharacter1, "picCharacter1");
  nimm(picCharacter2, "picCharacter2");
  nimm(picDruckverdeck, "picDruckverdeck");
  nimm(fraKarteiFormat, "fraKarteiFormat");
  nimm(fraKarteikartengroesse, "fraKarteikartengroesse");
  nimm(fraFormat, "fraFormat");
  nimm(fraAbstand, "fraAbstand");
  nimm(fraAusdrucke, "fraAusdrucke");
  nimm(optA7, "optA7");
  nimm(optA6, "optA6");
  nimm(optA5, "optA5");
  nimm(optA4Hoch, "optA4Hoch");
  nimm(optA4Quer, "optA4Quer");
  nimm(optA3Quer, "optA3Quer");
  nimm(optOben, "optOben");
  nimm(optBeide, "optBeide");
  nimm(optMitte, "optMitte");
  nimm(optUnten, "optUnten");
  nimm(optVier, "optVier");
  nimm(cmbAusgabegroesse, "cmbAusgabegroesse");
  nimm(chkHintergrund, "chkHintergrund");
  nimm(chkAbstand, "chkAbstand");
  nimm(chkLaminieren, "chkLaminieren");
  nimm(lblGroesse, "lblGroesse");
  nimm(imgOben, "imgOben");
  nimm(imgOundU, "imgOundU");
  nimm(imgMitte, "imgMitte");
  nimm(imgMitteQuer, "imgMitteQuer");
  nimm(imgUnten, "imgUnten");
  nimm(imgA4quer, "imgA4quer");
  nimm(imgKarteikarte, "imgKarteikarte");
  nimm(lblNrAnpassen, "lblNrAnpassen");
  nimm(lstSpiele, "lstSpiele");
  nimm(cmdAbbrechen, "cmdAbbrechen");

  // The elements of the control arrays that the design holds.
  const std::pair<QVector<QLabel*>*, const char*> felder[] = {
      {&picGpKat, "picGpKat"},           {&picMatKat, "picMatKat"}, {&picSpieleart, "picSpieleart"},
      {&picBeteiligungHell, "picBeteiligungHell"}, {&picBeteiligung, "picBeteiligung"},
      {&picAnzahlHell, "picAnzahlHell"}, {&picAnzahl, "picAnzahl"}, {&picSpezial, "picSpezial"},
  };
  // A vector grows to index + 1 as elements are found, so gaps stay null; an element that is not a
  // QLabel is stored as nullptr.
  for (const Gestaltung& g : design) {
    const auto [name, index] = Feldelement(g.name);
    if (index < 0) continue;
    for (const auto& [feld, feldname] : felder) {
      if (name != QLatin1String(feldname)) continue;
      if (feld->size() <= index) feld->resize(index + 1);
      (*feld)[index] = qobject_cast<QLabel*>(steuerelemente_.value(g.name));
    }
  }
}

QWidget* Kartenfenster::erzeugen(const Gestaltung& g) {
  // A container that is not (yet) among the created controls falls back to the window itself.
  QWidget* eltern = g.behaelter.isEmpty() ? this : steuerelemente_.value(g.behaelter, this);
  QWidget* w = nullptr;
  switch (g.art) {
    case Steuerart::Bild:
    case Steuerart::Bildfeld:
    case Steuerart::Beschriftung: {
      auto* l = new QLabel(eltern);
      if (g.art == Steuerart::Beschriftung) {
        l->setText(g.text);
        l->setWordWrap(g.merkmale & Umbruch);
        Qt::Alignment a = Qt::AlignTop;
        // Centred wins over right-aligned when both marks are set.
        a |= (g.merkmale & Zentriert) ? Qt::AlignHCenter : (g.merkmale & Rechtsbuendig) ? Qt::AlignRight : Qt::AlignLeft;
        l->setAlignment(a);
      } else {
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (!g.bild.isEmpty()) l->setPixmap(Designbild(g.bild));
      }
      // A picture field with no background colour of its own fills with its palette's background.
      if (g.art == Steuerart::Bildfeld && !g.grund.isValid()) l->setAutoFillBackground(true);
      if (g.merkmale & Rand) l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      w = l;
      break;
    }
    case Steuerart::Textfeld: {
      auto* t = new VbTextBox(eltern);
      if (g.merkmale & Zentriert) t->setAlignment(Qt::AlignCenter);
      else if (g.merkmale & Rechtsbuendig) t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      if (g.maxLaenge > 0) t->setMaxLength(g.maxLaenge);
      // The text goes in through the base QLineEdit's setText, and home(false) puts the cursor at
      // the start, so a long text shows from its beginning.
      t->QLineEdit::setText(g.text);
      t->home(false);
      t->setFrame(true);
      t->setTextMargins(1, 0, 1, 0);
      w = t;
      break;
    }
    case Steuerart::Textbereich: {
      auto* t = new VbTextArea(eltern);
      t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      t->setPlainText(g.text);
      w = t;
      break;
    }
    case Steuerart::Liste:
    case Steuerart::Kombi: {
      // Only a Kombi is editable; a Liste gets no edit text.
      auto* c = new VbComboBox(eltern, g.art == Steuerart::Kombi);
      if (c->isEditable()) {
        c->setEditText(g.text);
        c->lineEdit()->home(false);
      }
      w = c;
      break;
    }
    case Steuerart::Kontrollkaestchen: {
      auto* k = new VbCheckBox(g.text, eltern);
      // Grau wins over Gewaehlt: the box becomes tristate and shows partly checked.
      if (g.merkmale & Grau) {
        k->setTristate(true);
        k->setCheckState(Qt::PartiallyChecked);
      } else if (g.merkmale & Gewaehlt) {
        k->setCheckState(Qt::Checked);
      }
      w = k;
      break;
    }
    case Steuerart::Option: {
      auto* o = new VbOptionButton(g.text, eltern);
      if (g.merkmale & Gewaehlt) o->setChecked(true);
      w = o;
      break;
    }
    case Steuerart::Rahmen: {
      auto* r = new QGroupBox(g.text, eltern);
      r->setFlat(false);
      w = r;
      break;
    }
    case Steuerart::Listenfeld:
      w = new QListWidget(eltern);
      break;
    case Steuerart::Knopf: {
      auto* k = new QPushButton(g.text, eltern);
      k->setFocusPolicy(Qt::TabFocus);
      if (!g.bild.isEmpty()) {
        const QPixmap bild = Designbild(g.bild);
        k->setIcon(bild);
        k->setIconSize(bild.size());
      }
      w = k;
      break;
    }
  }
  w->setObjectName(g.name);
  // Without points or bold the control keeps the window's font.
  if (g.punkte > 0 || (g.merkmale & Fett)) w->setFont(Fensterschrift(g.punkte, g.merkmale & Fett));
  placeTwips(w, g.links, g.oben, g.breite, g.hoehe);
  if (!g.tooltip.isEmpty()) w->setToolTip(g.tooltip);
  if (g.grund.isValid()) SetzenHintergrundfarbe(w, g.grund);
  // Without a text colour of its own, a control in a container that has one copies the window's
  // text roles in all three groups, so it does not take on the frame's caption colour.
  if (g.schrift.isValid()) {
    SetzenSchriftfarbe(w, g.schrift);
  } else if (eltern != this && Schriftfarbe(eltern).isValid()) {
    // A frame's caption colour is its own; what lies in the frame keeps
    // the window's text colours, enabled and disabled.
    QPalette pal = w->palette();
    for (auto gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
      for (auto rolle : kTextrollen) pal.setColor(gruppe, rolle, palette().color(gruppe, rolle));
    w->setPalette(pal);
  }
  // A disabled caption reads on every face colour of a kind of game.
  if (g.art == Steuerart::Beschriftung || g.art == Steuerart::Kontrollkaestchen || g.art == Steuerart::Option)
    etchDisabledText(w);
  // Locking, disabling and hiding are applied last, after every look has been set.
  if (g.merkmale & Verriegelt) Verriegeln(w);
  if (g.merkmale & Gesperrt) w->setEnabled(false);
  w->setVisible(!(g.merkmale & Versteckt));
  return w;
}

// Element 0 is the template and must exist; indices below 1 raise. The clone takes the template's
// base name and index k, e.g. "picGpKat(0)" gives "picGpKat(3)", and its geometry, so it lies over
// the template, hidden, until it is moved. The BackColor property is copied so Hintergrundfarbe
// reads the template's colour.
QLabel* ErzeugenMarkenelement(QVector<QLabel*>& feld, int k) {
  if (feld.isEmpty() || !feld[0]) raiseError(err::ObjectRequired);
  if (k < 1) raiseError(err::SubscriptOutOfRange);
  if (feld.size() > k && feld[k]) return feld[k];  // "Object already loaded" is passed over
  QLabel* vorlage = feld[0];
  auto* e = new QLabel(vorlage->parentWidget());
  e->setObjectName(QStringLiteral("%1(%2)").arg(vorlage->objectName().section(QLatin1Char('('), 0, 0)).arg(k));
  e->setGeometry(vorlage->geometry());
  e->setAlignment(vorlage->alignment());
  e->setPixmap(vorlage->pixmap());
  e->setToolTip(vorlage->toolTip());
  e->setPalette(vorlage->palette());
  e->setAutoFillBackground(vorlage->autoFillBackground());
  e->setProperty("BackColor", vorlage->property("BackColor"));
  e->hide();
  if (feld.size() <= k) feld.resize(k + 1);
  feld[k] = e;
  return e;
}

// Seven tips, one per kind of game, each padded with a space on both sides.
const QStringList kTippsSpieleart = {
    QStringLiteral(" Bewegungsspiele "),      QStringLiteral(" Geschicklichkeitsspiele "),
    QStringLiteral(" Konzentrationsspiele "), QStringLiteral(" Aufteilungs- und Kennenlernspiele "),
    QStringLiteral(" Quizspiele "),           QStringLiteral(" Dorf- und Geländespiele "),
    QStringLiteral(" sonstige Spiele "),
};
const QStringList kGruppen = {QStringLiteral("alle"), QStringLiteral("viele"), QStringLiteral("wenige"),
                              QStringLiteral("einzelne")};
const QStringList kAnzahlen = {QStringLiteral("bis 5"), QStringLiteral("6-10"), QStringLiteral("11-20"),
                               QStringLiteral("ab 21")};

// Each converts twips to pixels and keeps the other coordinate as it is.
void SetzenLinks(QWidget* w, double links) { w->move(platform::twipsToPixels(links), w->y()); }
void SetzenOben(QWidget* w, double oben) { w->move(w->x(), platform::twipsToPixels(oben)); }
double ObenVon(const QWidget* w) { return platform::pixelsToTwips(w->y()); }

// For k from 1 to 4 the light and the full mark k are placed at the top of full mark 0 plus (k -
// 1) * 480 twips, e.g. k = 3 lies 960 twips lower; light marks also move to 10440 twips from the
// left. The tips fill `%1` with group k - 1, and a missing group fills it with an empty string.
void ErzeugenGruppenmarken(QVector<QLabel*>& hell, QVector<QLabel*>& voll, const QString& tippVoll,
                           const QString& tippHell, const QStringList& gruppen, platform::ResumeNext& weiter) {
  auto element = [](const QVector<QLabel*>& feld, int k) {
    QLabel* l = feld.value(k);
    // Raises when the element was never created, e.g. because its creation step failed, so only
    // that one step is left undone.
    if (!l) platform::raiseError(platform::err::SubscriptOutOfRange);
    return l;
  };
  for (int k = 1; k <= 4; ++k) {
    weiter([&] {
      QLabel* h = ErzeugenMarkenelement(hell, k);
      SetzenOben(h, ObenVon(element(voll, 0)) + (k - 1) * 480);
      SetzenLinks(h, 10440);
    });
    weiter([&] { SetzenOben(ErzeugenMarkenelement(voll, k), ObenVon(element(voll, 0)) + (k - 1) * 480); });
  }
  for (int k = 1; k <= 4; ++k) weiter([&] { element(voll, k)->setToolTip(tippVoll.arg(gruppen.value(k - 1))); });
  for (int k = 1; k <= 4; ++k) weiter([&] { element(hell, k)->setToolTip(tippHell.arg(gruppen.value(k - 1))); });
}
