#pragma once
// The printer as one drawing surface per print job, as the original
// runtime's printer object offered it: a scale mode (millimetres for all
// card printing), the orientation of the next sheet, the current font in
// points, a text colour, a print position, texts printed line by line,
// lines with a width in device dots and a style, filled rectangles,
// pictures, and the end of the document.
//
// Two surfaces offer it: the program's printer (QPrinter; a PDF file when
// no printer is installed) and a recording surface for tests, which keeps
// every drawing with its millimetre coordinates, font, colour and width.
// The print code draws on Printer(), the surface in force.
//
// The document begins with the first drawing after the last EndDoc; the
// orientation and the paper set before it apply to that document.
// Coordinates are counted from the paper's top-left corner, y downwards.

#include <QColor>
#include <QFont>
#include <QList>
#include <QPixmap>
#include <QPointF>
#include <QSizeF>
#include <QString>

class QPaintDevice;
class QPrinter;

namespace platform {

// Scale modes: the unit of coordinates and text measures.
enum PrintScale : int {
  ScaleTwips = 1,
  ScalePoints = 2,
  ScaleDots = 3,  // device dots
  ScaleInches = 5,
  ScaleMillimeters = 6,
  ScaleCentimeters = 7,
};

// Orientation of the sheet.
enum PrintOrientation : int { OrientationPortrait = 1, OrientationLandscape = 2 };

// Line styles: 0 solid, 2 dotted (the ones the program uses); a style
// other than solid shows only on lines one dot wide, as with the
// original printer.
enum PrintDrawStyle : int { StyleSolid = 0, StyleDash = 1, StyleDot = 2 };

class PrintSurface {
 public:
  virtual ~PrintSurface();

  int scaleMode() const { return scaleMode_; }
  // A mode not in PrintScale is refused with "Invalid property value".
  void setScaleMode(int mode);

  int orientation() const { return orientation_; }
  // 1 portrait or 2 landscape, for the next document; else error 380.
  void setOrientation(int orientation);

  // The paper of the next document in millimetres, portrait (width below
  // height); empty: the printer's own paper.
  QSizeF paperSize() const { return paperSize_; }
  void setPaperSize(const QSizeF& millimetres) { paperSize_ = millimetres; }

  // The font's name as the code set it; the surface draws with the font
  // family fontFamilyFor() gives for it (fonts.h): "Trebuchet MS" draws
  // in its stand-in.
  QString fontName() const { return fontName_; }
  void setFontName(const QString& name);
  double fontSize() const { return font_.pointSizeF(); }
  // Points; 0 or less is refused with error 380.
  void setFontSize(double points);
  bool fontBold() const { return font_.bold(); }
  void setFontBold(bool bold) { font_.setBold(bold); }
  bool fontItalic() const { return font_.italic(); }
  void setFontItalic(bool italic) { font_.setItalic(italic); }
  // The font as the surface draws with it.
  const QFont& font() const { return font_; }

  QColor foreColor() const { return foreColor_; }
  void setForeColor(const QColor& color) { foreColor_ = color; }

  // Where the next text goes: the top-left of its line, in the scale unit.
  double currentX() const;
  double currentY() const;
  void setCurrentX(double x);
  void setCurrentY(double y);

  // Prints a text at the print position in the current font and colour,
  // then moves to the start of the next line (x 0, y one line lower). A
  // line break in the text (CR LF, CR or LF) moves on as well: "abc" CR LF
  // moves two lines down.
  void print(const QString& text);

  // Width and height of a text in the current font, in the scale unit.
  double textWidth(const QString& text) const;
  double textHeight(const QString& text = QStringLiteral("Ag")) const;

  int drawWidth() const { return drawWidth_; }
  // Device dots, at least 1; else error 380.
  void setDrawWidth(int dots);
  int drawStyle() const { return drawStyle_; }
  // 0 to 6; else error 380.
  void setDrawStyle(int style);

  // A line from (x1, y1) to (x2, y2) in the draw width and style.
  void line(double x1, double y1, double x2, double y2, const QColor& color);
  // A rectangle between two corners, filled and outlined in one colour.
  void filledBox(double x1, double y1, double x2, double y2, const QColor& color);
  // A picture with its top-left corner at (x, y): at its own size (its
  // pixels at 96 per inch) when width or height is 0 or less, else
  // stretched to width x height. A null picture draws nothing.
  void paintPicture(const QPixmap& picture, double x, double y, double width = 0, double height = 0);

  // Ends the page and the document and sends it to the printer. Without
  // anything drawn it does nothing.
  void endDoc();
  // Whether a document is open (something drawn since the last EndDoc).
  bool documentOpen() const { return open_; }

  // A failure of the printer since the last call (a document that could
  // not be begun or written): its text, and the failure is forgotten.
  // "" when there was none.
  QString takeFailure();
  // The file the last document ended since the last call went into, when
  // the printer writes files (a PDF file), and it is forgotten; "" when
  // none was written.
  QString takeWrittenFile();

  // Millimetres per device dot.
  double millimetresPerDot() const;
  // Dots per inch of the device: the width of a line of one dot.
  virtual double dotsPerInch() const = 0;

 protected:
  PrintSurface();

  // What an implementation does; all measures in millimetres from the
  // paper's top-left corner.
  virtual bool beginDocument() = 0;  // false: the printer refuses
  virtual void drawText(const QPointF& topLeft, const QString& text) = 0;
  virtual void drawLine(const QPointF& from, const QPointF& to, const QColor& color) = 0;
  virtual void drawBox(const QPointF& corner1, const QPointF& corner2, const QColor& color) = 0;
  virtual void drawPicture(const QPixmap& picture, const QPointF& topLeft, const QSizeF& size) = 0;
  virtual bool finishDocument() = 0;  // false: the document could not be written
  // The device whose font metrics measure texts.
  virtual const QPaintDevice* metricsDevice() const = 0;

  void fail(const QString& text);
  // An implementation reports the file a finished document went into.
  void wrote(const QString& file) { written_ = file; }

 private:
  double toMm(double value) const;
  double fromMm(double mm) const;
  // Opens the document for the next drawing; false when the printer
  // refuses (the drawing is then left out).
  bool ensureOpen();
  double lineHeightMm() const;
  double textWidthMm(const QString& text) const;

  int scaleMode_ = ScaleTwips;
  int orientation_ = OrientationPortrait;
  QSizeF paperSize_;
  QString fontName_;
  QFont font_;
  QColor foreColor_ = Qt::black;
  double xMm_ = 0, yMm_ = 0;
  int drawWidth_ = 1;
  int drawStyle_ = StyleSolid;
  bool open_ = false;
  QString failure_;
  QString written_;
};

// The surface in force: the one a test installed, else the program's
// printer (programPrinter()).
PrintSurface& Printer();

// The program's printer as a surface: a document is one QPainter session
// on the QPrinter, its paper and orientation set as the document begins,
// full page (coordinates from the paper's corner). A PDF file has no dots
// of its own: a dot is then that of a common 600 dpi printer. A document
// for a PDF file is drawn in memory and goes into the next free numbered
// file, whole or not at all (writePrintFile); one that cannot be written
// whole is a failure with its reason. The printer's settings keep the file
// name chosen.
class PrinterSurface : public PrintSurface {
 public:
  explicit PrinterSurface(QPrinter& printer);
  ~PrinterSurface() override;
  double dotsPerInch() const override;

 protected:
  bool beginDocument() override;
  void drawText(const QPointF& topLeft, const QString& text) override;
  void drawLine(const QPointF& from, const QPointF& to, const QColor& color) override;
  void drawBox(const QPointF& corner1, const QPointF& corner2, const QColor& color) override;
  void drawPicture(const QPixmap& picture, const QPointF& topLeft, const QSizeF& size) override;
  bool finishDocument() override;
  const QPaintDevice* metricsDevice() const override;

 private:
  struct Impl;
  Impl* d_;
};

// One drawing as the recording surface keeps it.
struct PrintOp {
  enum Kind { Line, Box, Text, Picture, EndDoc };
  Kind kind = Line;
  QPointF p1;  // line start, box corner, text top-left, picture top-left (mm)
  QPointF p2;  // line end, other box corner, picture bottom-right (mm)
  QColor color;
  int width = 0;  // DrawWidth in dots (lines)
  int style = 0;  // DrawStyle (lines)
  QString text;
  QString fontName;    // as the code set it
  QString fontFamily;  // the family drawn with
  double fontSize = 0;
  bool bold = false;
  bool italic = false;
  qint64 picture = 0;  // cacheKey of the picture painted
  QSize pictureSize;   // its size in pixels
  int orientation = 0;  // of the document it belongs to
  QSizeF paper;         // paper of that document
  int document = 0;     // counted from 1
};

// Records every drawing instead of printing it; installs itself as
// Printer() while it lives. Text measures are those of a 600 dpi printer.
class RecordingPrinter : public PrintSurface {
 public:
  RecordingPrinter();
  ~RecordingPrinter() override;
  double dotsPerInch() const override { return 600; }

  const QList<PrintOp>& ops() const { return ops_; }
  // The drawings of one kind, in their order.
  QList<PrintOp> ops(PrintOp::Kind kind) const;
  // Documents ended so far.
  int documents() const { return ended_; }
  // Forgets what was recorded; documents count from 1 again.
  void clear() {
    ops_.clear();
    ended_ = document_ = 0;
  }
  // Makes the next document fail to begin (a printer that refuses).
  bool refuse = false;

 protected:
  bool beginDocument() override;
  void drawText(const QPointF& topLeft, const QString& text) override;
  void drawLine(const QPointF& from, const QPointF& to, const QColor& color) override;
  void drawBox(const QPointF& corner1, const QPointF& corner2, const QColor& color) override;
  void drawPicture(const QPixmap& picture, const QPointF& topLeft, const QSizeF& size) override;
  bool finishDocument() override;
  const QPaintDevice* metricsDevice() const override;

 private:
  PrintOp base(PrintOp::Kind kind) const;
  QList<PrintOp> ops_;
  int ended_ = 0;
  int document_ = 0;
  PrintSurface* previous_;
};

}  // namespace platform
