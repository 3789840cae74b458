#include "frame/Global.h"

#include "platform/twips.h"
#include "platform/vberror.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <cmath>

using namespace platform;

void UmrechnenPixelInTwips(Integer& vX, Integer& vY) {
  const Integer x = toInteger(double(vX) * TwipsPerPixelX());
  const Integer y = toInteger(double(vY) * TwipsPerPixelY());
  vX = x;
  vY = y;
}

void UmrechnenPixelInTwips(double& vX, double& vY) {
  vX = vX * TwipsPerPixelX();
  vY = vY * TwipsPerPixelY();
}

Long Listenhoehe(Long lngZeilen, double fontSize) {
  const long long rows = static_cast<long long>(lngZeilen) + 1;
  const long long product = rows * 26;
  if (rows > 2147483647LL || product > 2147483647LL || product < -2147483648LL) raiseError(err::Overflow);
  return toLong(double(product) * fontSize / TwipsPerPixelX());
}

void SetzenListenhoehe(QComboBox* cmb, Long lngZeilen) {
  if (!cmb) raiseError(err::ObjectRequired);
  const double points = cmb->font().pointSizeF() > 0 ? cmb->font().pointSizeF() : 8.25;
  const Long height = Listenhoehe(lngZeilen, points);
  cmb->setProperty("Listenhoehe", height);
  cmb->setMaxVisibleItems(std::max<Long>(1, lngZeilen + 1));
}

void MarkierenText(QLineEdit* txt) {
  if (!txt) raiseError(err::ObjectRequired);
  txt->setSelection(0, txt->text().size());
}

void MarkierenText(QPlainTextEdit* txt) {
  if (!txt) raiseError(err::ObjectRequired);
  txt->selectAll();
}

QString ErmittelnDateiname(const QVariant& vPfad) {
  QString result;
  tryRun([&] {
    const QString path = vPfad.toString();
    if (path.size() > 32767) raiseError(err::Overflow);
    const Integer position = static_cast<Integer>(path.lastIndexOf(QLatin1Char('/')) + 1);
    result = path.mid(position);
  });
  return result;
}

QString ErmittelnDateinameAusPfad(const QString& strPfad) {
  const int p = strPfad.lastIndexOf(QLatin1Char('/'));
  return p < 0 ? strPfad : strPfad.mid(p + 1);
}

QString ErmittelnOrdnerAusPfad(const QString& strPfad) {
  const int p = strPfad.lastIndexOf(QLatin1Char('/'));
  return p < 0 ? QString() : strPfad.left(p + 1);
}

QString FormatierenZeit(double vSekunden) {
  const double s = roundHalfEven(vSekunden);
  const Integer hours = truncToInteger(s / 3600);
  const double minutes = std::trunc((s - double(hours) * 3600) / 60);
  const double seconds = s - std::trunc(s / 60) * 60;
  auto part = [](double v) {
    return QString::number(static_cast<long long>(std::fabs(v))).rightJustified(2, QLatin1Char('0'));
  };
  return part(hours) + QLatin1Char(':') + part(minutes) + QLatin1Char(':') + part(seconds);
}

QString KuerzenText(QString& vText, double& vBreite, double vFaktor) {
  QString result;
  tryRun([&] { vText = vText.trimmed(); });
  tryRun([&] {
    if (vBreite != std::trunc(vBreite)) vBreite = vBreite + 1;
  });
  tryRun([&] {
    if (double(vText.size()) * vFaktor >= vBreite) {
      const Integer n = toInteger(vBreite / vFaktor / 2);
      if (n - 1 < 0) raiseError(err::InvalidProcedureCall);
      result = vText.left(n - 1) + QStringLiteral(" ... ") + vText.right(n - 1);
    } else {
      result = vText;
    }
  });
  return result;
}

namespace {
// Moves a window with the pointer from a press on its surface until the
// button is released, as a drag on its title bar does: by the pointer's
// whole path since the press. The move begins only once the pointer moves
// with a button held beyond the system's drag distance, so that a press, a
// click and a double click on the same place go where they go without it;
// from then on every motion puts the window where it stood at the press,
// shifted by the pointer's way from the press, one motion as much as many.
// The program moves the window itself, for every button: a move handed to
// the desktop starts where the pointer is when the desktop takes over, and
// would leave the window behind by the drag distance.
class WindowDrag : public QObject {
 public:
  WindowDrag(QWidget* window, const QPoint& press) : window_(window), press_(press), start_(window->pos()) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (window_.isNull()) return finish();
    switch (e->type()) {
      case QEvent::MouseMove: {
        const auto* m = static_cast<QMouseEvent*>(e);
        if (m->buttons() == Qt::NoButton) return finish();
        const QPoint weg = m->globalPosition().toPoint() - press_;
        if (!moving_ && weg.manhattanLength() < QApplication::startDragDistance()) return false;
        moving_ = true;
        window_->move(start_ + weg);
        return true;
      }
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
        return finish();
      default:
        return false;
    }
  }

 private:
  bool finish() {
    qApp->removeEventFilter(this);
    deleteLater();
    return false;
  }
  QPointer<QWidget> window_;
  QPoint press_;
  QPoint start_;
  bool moving_ = false;
};
}  // namespace

void VerschiebenFenster(QWidget* obj, const QPoint& druck) {
  if (!obj) raiseError(err::ObjectRequired);
  new WindowDrag(obj->window(), druck);
}

