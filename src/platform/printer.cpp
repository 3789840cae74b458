#include "platform/printer.h"

#include "platform/modal.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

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

namespace {

// Why a print file was not written, for the user.
QString Grund(int fehler, const QString& ordner) {
  const QString o = QDir::toNativeSeparators(ordner);
  switch (fehler) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return QStringLiteral("Auf dem Datenträger ist kein Platz mehr.");
    case EACCES:
    case EPERM:
    case EROFS: return QStringLiteral("Der Ordner »%1« kann nicht beschrieben werden.").arg(o);
    case ENOENT:
    case ENOTDIR: return QStringLiteral("Der Ordner »%1« oder die PDF-Datei darin ist verschwunden.").arg(o);
    case EIO: return QStringLiteral("Der Datenträger meldet einen Schreibfehler.");
    default: return QStringLiteral("Die PDF-Datei kann nicht geschrieben werden.");
  }
}

// Writes every byte to fd: 0, or the error.
int Schreiben(int fd, const QByteArray& bytes) {
  for (qsizetype geschrieben = 0; geschrieben < bytes.size();) {
    const ssize_t r = ::write(fd, bytes.constData() + geschrieben, size_t(bytes.size() - geschrieben));
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) return errno;
    if (r == 0) return ENOSPC;
    geschrieben += r;
  }
  if (::fsync(fd) != 0 && errno != EINVAL) return errno;
  return 0;
}

// Gives the file `von` the name `nach` unless a file of that name exists
// (EEXIST then): 0, or the error.
int Benennen(const QByteArray& von, const QByteArray& nach) {
  if (::renameat2(AT_FDCWD, von.constData(), AT_FDCWD, nach.constData(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL) return errno;
  // A file system that cannot refuse to replace (a network drive): the
  // name is looked at just before.
  struct stat st {};
  if (::lstat(nach.constData(), &st) == 0) return EEXIST;
  return ::rename(von.constData(), nach.constData()) == 0 ? 0 : errno;
}

}  // namespace

PrintFileResult writePrintFile(const QString& chosen, const QByteArray& pdf) {
  const QString ordner = QFileInfo(chosen).absolutePath();
  if (!QDir().mkpath(ordner))
    return {{}, QStringLiteral("Der Ordner »%1« kann nicht angelegt werden.").arg(QDir::toNativeSeparators(ordner))};
  // A hidden file of its own beside the print.
  QByteArray entwurf;
  int fd = -1;
  for (int versuch = 0; fd < 0 && versuch < 16; ++versuch) {
    entwurf = QFile::encodeName(ordner + QStringLiteral("/.%1.%2")
                                              .arg(QFileInfo(chosen).fileName())
                                              .arg(QRandomGenerator::global()->generate64(), 0, 16));
    fd = ::open(entwurf.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return {{}, Grund(errno, ordner)};
  int fehler = Schreiben(fd, pdf);
  if (::close(fd) != 0 && fehler == 0 && errno != EINTR) fehler = errno;
  // Under the next free name; where another print took that meanwhile,
  // under the one after.
  for (int versuch = 0; fehler == 0 && versuch < 16; ++versuch) {
    const QString datei = nextPrintFile(chosen);
    const int r = Benennen(entwurf, QFile::encodeName(datei));
    if (r == 0) return {datei, {}};
    if (r != EEXIST) fehler = r;
  }
  if (fehler == 0) fehler = EEXIST;
  ::unlink(entwurf.constData());
  return {{}, Grund(fehler, ordner)};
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
