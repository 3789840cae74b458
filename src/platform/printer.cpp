#include "platform/printer.h"

#include "platform/modal.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <memory>

namespace platform {

QString nextPrintFile(const QString& chosen) {
  const QFileInfo info(chosen);
  const QDir ordner = info.absoluteDir();
  const QString name = info.completeBaseName();
  const QString endung = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
  int hoechste = info.exists() ? 1 : 0;
  const QRegularExpression nummeriert(QStringLiteral("^%1 ([0-9]{1,6})%2$")
                                          .arg(QRegularExpression::escape(name), QRegularExpression::escape(endung)));
  for (const QString& datei : ordner.entryList(QDir::Files | QDir::Hidden)) {
    const QRegularExpressionMatch m = nummeriert.match(datei);
    if (m.hasMatch()) hoechste = std::max(hoechste, m.captured(1).toInt());
  }
  if (hoechste == 0) return chosen;
  return ordner.filePath(QStringLiteral("%1 %2%3").arg(name).arg(hoechste + 1).arg(endung));
}

QPrinter& programPrinter() {
  static std::unique_ptr<QPrinter> printer;
  if (!printer) {
    printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setDocName(QStringLiteral("Tumbolinkarte"));
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
      // No printer installed: print into a PDF file in the user's documents.
      QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
      if (folder.isEmpty()) folder = QDir::homePath();
      printer->setOutputFormat(QPrinter::PdfFormat);
      printer->setOutputFileName(QDir(folder).filePath(QStringLiteral("Tumbolinkarte.pdf")));
    }
  }
  return *printer;
}

bool showPrinterSetup(QWidget* parent) {
  QPrinter& printer = programPrinter();
  if (auto a = scriptedAnswer({QStringLiteral("PrintSetup"), QStringLiteral("Druckerauswahl und -einrichtung"),
                               QString(),
                               {{"printerName", printer.printerName()},
                                {"outputFileName", printer.outputFileName()}}}))
    return a->toBool();

  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(QStringLiteral("Druckerauswahl und -einrichtung"));
  // A setup, not a print: no page range, no copies to choose.
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, false);
  dialog.setOption(QAbstractPrintDialog::PrintShowPageSize, true);
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
  for (QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>())
    for (QAbstractButton* b : box->buttons())
      if (box->buttonRole(b) == QDialogButtonBox::AcceptRole) b->setText(QStringLiteral("OK"));
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace platform
