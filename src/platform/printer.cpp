#include "platform/printer.h"

#include "platform/modal.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <memory>

namespace platform {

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
