#include "platform/printer.h"

#include "platform/modal.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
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

  // A PDF file shows as the file the next print writes: the next free
  // number beside the name chosen, never an earlier print, so that the
  // dialog asks nothing about replacing one. Its folder is made on OK,
  // before the dialog looks whether the file can be written (a new user
  // has no documents folder yet). The settings keep the name chosen.
  QString gewaehlt = printer.outputFileName(), naechste;
  QLineEdit* datei = nullptr;
  const auto annehmen = [&] {
    if (!datei || !datei->isEnabled() || !QDir::isAbsolutePath(datei->text())) return;
    if (datei->text() != naechste) gewaehlt = datei->text();  // typed or browsed for
    datei->setText(naechste = nextPrintFile(gewaehlt));
    QDir().mkpath(QFileInfo(naechste).absolutePath());
  };

  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(QStringLiteral("Druckerauswahl und -einrichtung"));
  // A setup, not a print: no page range, no copies to choose.
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, false);
  dialog.setOption(QAbstractPrintDialog::PrintShowPageSize, true);
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
  datei = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
  if (datei && !gewaehlt.isEmpty()) datei->setText(naechste = nextPrintFile(gewaehlt));
  for (QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>())
    for (QAbstractButton* b : box->buttons())
      if (box->buttonRole(b) == QDialogButtonBox::AcceptRole) {
        b->setText(QStringLiteral("OK"));
        // Pressed comes before the dialog's own check, by mouse and by key.
        QObject::connect(b, &QAbstractButton::pressed, &dialog, annehmen);
      }
  if (dialog.exec() != QDialog::Accepted) return false;
  if (!naechste.isEmpty() && printer.outputFileName() == naechste) printer.setOutputFileName(gewaehlt);
  return true;
}

}  // namespace platform
