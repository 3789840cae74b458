/*
 * Keeps a print's state (position, font, scale mode, line width and style) with positions in
 * millimetres, and hands each drawing call to a subclass once the document is open. PrinterSurface
 * paints on the program's QPrinter, or, for a PDF file, into memory that is written out when the
 * document ends. RecordingPrinter stores each call as a PrintOp. Printer() returns the recording
 * surface while one lives, else one static PrinterSurface. Drawing calls open the document through
 * ensureOpen and endDoc closes it; the first failure is kept until takeFailure.
 */
#include "platform/printsurface.h"

#include "platform/fonts.h"
#include "platform/printer.h"
#include "platform/vberror.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QPrinter>
#include <QRegularExpression>
#include <algorithm>
#include <memory>
#include <utility>

namespace platform {

namespace {

// The RecordingPrinter in force, or nullptr; each recorder sets it when made and restores the one
// before when destroyed.
PrintSurface*& installed() {
  static PrintSurface* surface = nullptr;
  return surface;
}

// A picture's own size: its pixels at 96 per inch.
constexpr double kBildpunkteJeZoll = 96.0;

// The lines of a text, split at CR LF, CR or LF.
QStringList Zeilen(const QString& text) {
  // Built once; CR LF is tried first, so a Windows line break counts as one break, not two.
  static const QRegularExpression umbruch(QStringLiteral("\r\n|\r|\n"));
  return text.split(umbruch);
}

}  // namespace

PrintSurface::PrintSurface() {
  // The printer's start font; the card code always sets its own.
  setFontName(QStringLiteral("Arial"));
  font_.setPointSizeF(10);
}

PrintSurface::~PrintSurface() = default;

// Only the listed modes are stored; any other value raises InvalidPropertyValue and the mode stays
// as it was.
void PrintSurface::setScaleMode(int mode) {
  switch (mode) {
    case ScaleTwips:
    case ScalePoints:
    case ScaleDots:
    case ScaleInches:
    case ScaleMillimeters:
    case ScaleCentimeters: scaleMode_ = mode; break;
    default: raiseError(err::InvalidPropertyValue);
  }
}

void PrintSurface::setOrientation(int orientation) {
  if (orientation != OrientationPortrait && orientation != OrientationLandscape)
    raiseError(err::InvalidPropertyValue);
  orientation_ = orientation;
}

void PrintSurface::setFontName(const QString& name) {
  fontName_ = name;
  font_.setFamily(fontFamilyFor(name));
}

void PrintSurface::setFontSize(double points) {
  // Written as !(points > 0) so that NaN is rejected too, which points <= 0 would let through.
  if (!(points > 0)) raiseError(err::InvalidPropertyValue);
  font_.setPointSizeF(points);
}

// At 600 dots per inch a dot is 25.4 / 600, about 0.042 mm.
double PrintSurface::millimetresPerDot() const { return 25.4 / dotsPerInch(); }

// 1440 twips = 72 points = 1 inch = 25.4 mm, so 720 twips give 12.7 mm; millimetres, the default
// case, pass through.
double PrintSurface::toMm(double value) const {
  switch (scaleMode_) {
    case ScaleTwips: return value * 25.4 / 1440.0;
    case ScalePoints: return value * 25.4 / 72.0;
    case ScaleDots: return value * millimetresPerDot();
    case ScaleInches: return value * 25.4;
    case ScaleCentimeters: return value * 10.0;
    default: return value;
  }
}

// The inverse of toMm through the size of one unit: in points, 12.7 mm / (25.4 / 72) gives 36.
double PrintSurface::fromMm(double mm) const { return mm / toMm(1.0); }

double PrintSurface::currentX() const { return fromMm(xMm_); }
double PrintSurface::currentY() const { return fromMm(yMm_); }
void PrintSurface::setCurrentX(double x) { xMm_ = toMm(x); }
void PrintSurface::setCurrentY(double y) { yMm_ = toMm(y); }

double PrintSurface::lineHeightMm() const {
  const QPaintDevice* dev = metricsDevice();
  // Line spacing in device pixels, turned into millimetres by the device's vertical dpi: 100 px at
  // 600 dpi is about 4.23 mm.
  return QFontMetricsF(font_, dev).lineSpacing() * 25.4 / dev->logicalDpiY();
}

double PrintSurface::textWidthMm(const QString& text) const {
  const QPaintDevice* dev = metricsDevice();
  const QFontMetricsF fm(font_, dev);
  double breite = 0;
  // A text of several lines is as wide as its widest line.
  for (const QString& zeile : Zeilen(text)) breite = std::max(breite, fm.horizontalAdvance(zeile));
  return breite * 25.4 / dev->logicalDpiX();
}

double PrintSurface::textWidth(const QString& text) const { return fromMm(textWidthMm(text)); }

double PrintSurface::textHeight(const QString& text) const {
  // Each line, empty ones included, adds one line height; "a\nb" is two lines high.
  return fromMm(lineHeightMm() * static_cast<double>(Zeilen(text).size()));
}

// A refused start records the failure and leaves open_ false, so each later drawing call tries to
// begin again.
bool PrintSurface::ensureOpen() {
  if (open_) return true;
  if (!beginDocument()) {
    fail(QStringLiteral("Der Drucker hat den Druck nicht angenommen."));
    return false;
  }
  open_ = true;
  return true;
}

void PrintSurface::print(const QString& text) {
  // The position still advances line by line when the document could not be opened.
  const bool offen = ensureOpen();
  const QStringList zeilen = Zeilen(text);
  const double zeile = lineHeightMm();
  // A trailing line break gives an empty last line, so "x\n" moves down two line heights and ends
  // at x 0.
  for (int i = 0; i < zeilen.size(); ++i) {
    if (offen && !zeilen[i].isEmpty()) drawText(QPointF(xMm_, yMm_), zeilen[i]);
    // Each line break, and the print itself, moves to the next line.
    xMm_ = 0;
    yMm_ += zeile;
  }
}

void PrintSurface::setDrawWidth(int dots) {
  if (dots < 1) raiseError(err::InvalidPropertyValue);
  drawWidth_ = dots;
}

void PrintSurface::setDrawStyle(int style) {
  // Styles 0 to 6 are accepted; drawLine tells only StyleSolid and StyleDot apart and draws dashes
  // for every other style.
  if (style < 0 || style > 6) raiseError(err::InvalidPropertyValue);
  drawStyle_ = style;
}

void PrintSurface::line(double x1, double y1, double x2, double y2, const QColor& color) {
  if (!ensureOpen()) return;
  drawLine(QPointF(toMm(x1), toMm(y1)), QPointF(toMm(x2), toMm(y2)), color);
}

void PrintSurface::filledBox(double x1, double y1, double x2, double y2, const QColor& color) {
  if (!ensureOpen()) return;
  drawBox(QPointF(toMm(x1), toMm(y1)), QPointF(toMm(x2), toMm(y2)), color);
}

void PrintSurface::paintPicture(const QPixmap& picture, double x, double y, double width, double height) {
  if (picture.isNull()) return;
  if (!ensureOpen()) return;
  QSizeF groesse;
  // A zero or negative width or height draws the picture at its own size, 96 pixels per inch: 96
  // px give 25.4 mm.
  if (width <= 0 || height <= 0)
    groesse = QSizeF(picture.width() * 25.4 / kBildpunkteJeZoll, picture.height() * 25.4 / kBildpunkteJeZoll);
  else
    groesse = QSizeF(toMm(width), toMm(height));
  drawPicture(picture, QPointF(toMm(x), toMm(y)), groesse);
}

void PrintSurface::endDoc() {
  if (!open_) return;
  // Cleared before finishing, so the next drawing call starts a new document even when finishing
  // failed.
  open_ = false;
  if (!finishDocument()) fail(QStringLiteral("Der Druck konnte nicht abgeschlossen werden."));
}

void PrintSurface::fail(const QString& text) {
  // Only the first failure is kept until takeFailure empties it.
  if (failure_.isEmpty()) failure_ = text;
}

QString PrintSurface::takeFailure() { return std::exchange(failure_, QString()); }

QString PrintSurface::takeWrittenFile() { return std::exchange(written_, QString()); }

PrintSurface& Printer() {
  if (PrintSurface* s = installed()) return *s;
  // Made on the first call, on the program's printer settings, and kept for the life of the
  // program.
  static PrinterSurface drucker(programPrinter());
  return drucker;
}

// ---------------------------------------------------------------------------
// The program's printer.

struct PrinterSurface::Impl {
  explicit Impl(QPrinter& p) : printer(p) {}
  QPrinter& printer;
  QPainter painter;
  // A print into a PDF file is drawn into memory and goes into its file
  // whole when the document ends (writePrintFile).
  QBuffer pdf;
  std::unique_ptr<QPdfWriter> pdfWriter;
  // A print goes to a file only in PDF format with a file name set; otherwise it is drawn on the
  // QPrinter itself.
  bool inDatei() const { return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty(); }
  // What the document is drawn on.
  QPaintDevice& geraet() { return pdfWriter ? static_cast<QPaintDevice&>(*pdfWriter) : printer; }
  // Millimetres to device pixels at the printer's resolution: 25.4 mm at 1200 dpi give 1200 px.
  double px(double mm) const { return mm * printer.resolution() / 25.4; }
  QPointF px(const QPointF& mm) const { return QPointF(px(mm.x()), px(mm.y())); }
};

PrinterSurface::PrinterSurface(QPrinter& printer) : d_(new Impl(printer)) {}

PrinterSurface::~PrinterSurface() {
  if (d_->painter.isActive()) d_->painter.end();
  delete d_;
}

double PrinterSurface::dotsPerInch() const {
  // A PDF counts 600 dots per inch whatever the printer's resolution; max keeps a resolution of 0
  // from dividing by zero in millimetresPerDot.
  if (d_->printer.outputFormat() == QPrinter::PdfFormat) return 600;
  return std::max(1, d_->printer.resolution());
}

bool PrinterSurface::beginDocument() {
  QPrinter& p = d_->printer;
  // Full page: coordinates count from the paper's corner, not from the printable area.
  p.setFullPage(true);
  // A paper size set on the surface is matched fuzzily to a standard size; an empty or invalid one
  // keeps the printer's.
  if (paperSize().isValid() && !paperSize().isEmpty())
    p.setPageSize(QPageSize(paperSize(), QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch));
  p.setPageOrientation(orientation() == OrientationLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  if (d_->inDatei()) {
    // The printer's paper, orientation and resolution, full page.
    d_->pdf.setData(QByteArray());
    d_->pdf.open(QIODevice::WriteOnly);
    d_->pdfWriter = std::make_unique<QPdfWriter>(&d_->pdf);
    // The writer takes the printer's resolution, so px() converts for it as well.
    d_->pdfWriter->setResolution(p.resolution());
    d_->pdfWriter->setPageLayout(
        QPageLayout(p.pageLayout().pageSize(), p.pageLayout().orientation(), QMarginsF(), QPageLayout::Millimeter));
    d_->pdfWriter->setTitle(p.docName());
    d_->pdfWriter->setCreator(p.creator());
  }
  // When the painter cannot start, the writer and buffer are dropped, so the next attempt starts
  // over.
  if (!d_->painter.begin(&d_->geraet())) {
    d_->pdfWriter.reset();
    d_->pdf.close();
    return false;
  }
  d_->painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
  return true;
}

void PrinterSurface::drawText(const QPointF& topLeft, const QString& text) {
  QPainter& p = d_->painter;
  // The font is built for the device so its point size matches the device's resolution.
  p.setFont(QFont(font(), &d_->geraet()));
  p.setPen(foreColor());
  const QFontMetricsF fm(font(), &d_->geraet());
  const QPointF ecke = d_->px(topLeft);
  // drawText takes the baseline, so the top-left corner is moved down by the ascent.
  p.drawText(QPointF(ecke.x(), ecke.y() + fm.ascent()), text);
}

void PrinterSurface::drawLine(const QPointF& from, const QPointF& to, const QColor& color) {
  // Width in dots turned into device pixels: 3 dots of a 600 dpi surface are 0.127 mm.
  const double breite = d_->px(drawWidth() * millimetresPerDot());
  QPen pen(color, breite, Qt::SolidLine, Qt::RoundCap);
  if (drawWidth() == 1 && drawStyle() != StyleSolid) {
    // Dots of a quarter millimetre, half a millimetre apart, on any device.
    const double einheit = std::max(breite, 1e-6);
    pen.setCapStyle(Qt::FlatCap);
    if (drawStyle() == StyleDot)
      pen.setDashPattern({d_->px(0.25) / einheit, d_->px(0.5) / einheit});
    else
      pen.setDashPattern({d_->px(1.5) / einheit, d_->px(0.75) / einheit});
  }
  d_->painter.setPen(pen);
  d_->painter.drawLine(d_->px(from), d_->px(to));
}

void PrinterSurface::drawBox(const QPointF& corner1, const QPointF& corner2, const QColor& color) {
  // normalized lets the two corners come in any order.
  d_->painter.fillRect(QRectF(d_->px(corner1), d_->px(corner2)).normalized(), color);
}

void PrinterSurface::drawPicture(const QPixmap& picture, const QPointF& topLeft, const QSizeF& size) {
  const QRectF ziel(d_->px(topLeft), QSizeF(d_->px(size.width()), d_->px(size.height())));
  // The whole picture is scaled into the target rectangle.
  d_->painter.drawPixmap(ziel, picture, QRectF(picture.rect()));
}

bool PrinterSurface::finishDocument() {
  // The writer is dropped and the bytes are taken even when the painter failed, so no file is
  // written then.
  const bool fertig = d_->painter.end();
  if (!d_->pdfWriter) return fertig;
  d_->pdfWriter.reset();
  d_->pdf.close();
  const QByteArray pdf = std::exchange(d_->pdf.buffer(), QByteArray());
  if (!fertig) return false;
  // Goes under the next free name beside the chosen file; the name actually used is passed on to
  // wrote().
  const PrintFileResult datei = writePrintFile(d_->printer.outputFileName(), pdf);
  if (!datei.failure.isEmpty()) {
    fail(datei.failure);
    return false;
  }
  wrote(datei.file);
  return true;
}

// Text is measured on the QPrinter even when the drawing goes into a PDF writer.
const QPaintDevice* PrinterSurface::metricsDevice() const { return &d_->printer; }

// ---------------------------------------------------------------------------
// The recording surface.

RecordingPrinter::RecordingPrinter() : previous_(installed()) { installed() = this; }
// Restores the surface installed before, so recorders nest and must end in the reverse order of
// their making.
RecordingPrinter::~RecordingPrinter() { installed() = previous_; }

QList<PrintOp> RecordingPrinter::ops(PrintOp::Kind kind) const {
  QList<PrintOp> auswahl;
  for (const PrintOp& op : ops_)
    if (op.kind == kind) auswahl.append(op);
  return auswahl;
}

const QPaintDevice* RecordingPrinter::metricsDevice() const {
  // A fixed 600 dots per inch for text measures with no printer involved: 600 / 0.0254 is about
  // 23622 dots per metre.
  static const QImage geraet = [] {
    QImage bild(1, 1, QImage::Format_RGB32);
    bild.setDotsPerMeterX(qRound(600 / 0.0254));
    bild.setDotsPerMeterY(qRound(600 / 0.0254));
    return bild;
  }();
  return &geraet;
}

// Each op carries the page state and the number of the document it belongs to.
PrintOp RecordingPrinter::base(PrintOp::Kind kind) const {
  PrintOp op;
  op.kind = kind;
  op.orientation = orientation();
  op.paper = paperSize();
  op.document = document_;
  return op;
}

bool RecordingPrinter::beginDocument() {
  // A test sets refuse to make the start fail, so ensureOpen records its failure.
  if (refuse) return false;
  // Counted on each successful start, so the ops of separate prints carry different document
  // numbers.
  ++document_;
  return true;
}

void RecordingPrinter::drawText(const QPointF& topLeft, const QString& text) {
  PrintOp op = base(PrintOp::Text);
  op.p1 = topLeft;
  op.text = text;
  op.color = foreColor();
  op.fontName = fontName();
  op.fontFamily = font().family();
  op.fontSize = fontSize();
  op.bold = fontBold();
  op.italic = fontItalic();
  ops_.append(op);
}

void RecordingPrinter::drawLine(const QPointF& from, const QPointF& to, const QColor& color) {
  PrintOp op = base(PrintOp::Line);
  op.p1 = from;
  op.p2 = to;
  op.color = color;
  op.width = drawWidth();
  op.style = drawStyle();
  ops_.append(op);
}

void RecordingPrinter::drawBox(const QPointF& corner1, const QPointF& corner2, const QColor& color) {
  PrintOp op = base(PrintOp::Box);
  op.p1 = corner1;
  op.p2 = corner2;
  op.color = color;
  ops_.append(op);
}

void RecordingPrinter::drawPicture(const QPixmap& picture, const QPointF& topLeft, const QSizeF& size) {
  PrintOp op = base(PrintOp::Picture);
  op.p1 = topLeft;
  op.p2 = topLeft + QPointF(size.width(), size.height());
  // The picture is recorded by its cache key and size, not by its pixels.
  op.picture = picture.cacheKey();
  op.pictureSize = picture.size();
  ops_.append(op);
}

bool RecordingPrinter::finishDocument() {
  // The end gets its own op, and ended_ counts the finished documents.
  ops_.append(base(PrintOp::EndDoc));
  ++ended_;
  return true;
}

}  // namespace platform
