// The blank draft card: frame and grid of a card, the row labels, nine
// dotted writing lines for the rule text, and above the card a name the
// user types when printing.
#include "card/Kartenfenster.h"
#include "card/frmKarteikarte.h"
#include "card/Karteikartensatz.h"
#include "platform/job.h"
#include "platform/modal.h"
#include "platform/printsurface.h"
#include "platform/registry.h"
#include "platform/vberror.h"
#include "print/Druckroutinen.h"
#include "print/Karteikartendruck.h"
#include "print/Kartenmasse.h"
#include "print/Kartenraster.h"
#include "shared/Variablen.h"


using namespace platform;

void ZeichnenSpielentwurf(float oben, float links) {
  ResumeNext weiter;
  PrintSurface& drucker = Printer();
  frmKarteikarte& designer = Form<frmKarteikarte>();

  sngOben = oben;
  sngLinks = links;
  weiter([&] { BerechnenKartenmasse(designer.lblGroesse); });
  const Kartenmasse m = Masse;
  weiter([] { SetzenSchriftgroessen(); });
  doEvents();
  weiter([&] { drucker.setScaleMode(ScaleMillimeters); });

  const double X = sngLinks, Y = m.sngKarteOben, W = m.sngKartenbreite, H = m.sngKartenhoehe;
  const double s = sngAusgabefaktor;

  // Colour and background: the designer's own game type, 1 mm beyond the
  // card; a card without game type gets no colour.
  weiter([&] {
    if (!designer.chkHintergrund || designer.chkHintergrund->value() != 1) return;
    const int art = designer.cmbSpieleart ? designer.cmbSpieleart->listIndex() : intSpieleart;
    if (!SetzenDruckfarbe(Integer(art))) return;
    drucker.filledBox(X - 1, Y - 1, X + W + 1, Y + H + 1, QColor(intRot, intGruen, intBlau));
  });

  // The name above the card; an A5 card on an A4 portrait sheet has no
  // room for it.
  if (!(blnA5 && blnA4Hoch)) {
    QString name;
    weiter([&] {
      name = InputBox(QStringLiteral("Gib einen griffigen Namen für das Spiel ein!\r\n"
                                     "(Du kannst den Namen auch weglassen.)"),
                      QStringLiteral("Name des Spieles"), QStringLiteral("Spielentwurf :"));
    });
    weiter([&] { DruckenText(drucker, QStringLiteral("T"), name, float(X + 14 * s), float(Y - 18), 159, 159, 159); });
    weiter([&] { drucker.setFontSize(9 * s); });
  }

  ZeichnenKartenraster(m, sngLinks, nullptr);

  // Row labels, in the font the printer holds.
  const struct {
    const char* text;
    double x, y;
  } beschriftungen[] = {
      {"Spieler", X + 14 * s, Y + 23.5 * s},    {":", X + 32 * s, Y + 23.5 * s},
      {"Material", X + 14 * s, Y + 34.5 * s},   {":", X + 32 * s, Y + 34.5 * s},
      {"Spielregel", X + 14 * s, Y + 45.5 * s}, {":", X + 32 * s, Y + 45.5 * s},
  };
  for (const auto& b : beschriftungen)
    weiter([&] { DruckenText(drucker, QString(), QString::fromUtf8(b.text), float(b.x), float(b.y), 0, 0, 0); });

  // Nine dotted writing lines, 5.5 s apart, down to the bottom band.
  for (int k = 1; k <= 9; ++k) {
    const double y = m.sngObenText + (k + 1) * 5.5 * s;
    weiter([&] {
      ZeichnenLinie(drucker, intLinieDuenn, StyleDot, float(X + 14 * s), float(y), m.sngTextRechts, float(y), 95, 95,
                    95);
    });
  }

  weiter([&] { SetzenRegelschrift(designer); });
  if (intBlattende == 2) weiter([&] { drucker.endDoc(); });
  doEvents();
}
