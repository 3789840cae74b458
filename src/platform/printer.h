#pragma once
// The program's printer: one set of printer settings for the whole
// program, chosen in the printer setup dialog and used by every later
// print. The setup changes only these settings, never the system's
// default printer. Without any printer installed the settings print into
// a PDF file, "Tumbolinkarte.pdf" in the documents folder; a print into a
// file never replaces an earlier one (nextPrintFile).

#include <QByteArray>
#include <QString>

class QPrinter;
class QWidget;

namespace platform {

// The file a print into the chosen PDF file goes to: the chosen file
// while neither it nor a numbered one beside it exists, else the number
// after the highest one there, the chosen file counting as 1:
// "Tumbolinkarte.pdf", "Tumbolinkarte 2.pdf", "Tumbolinkarte 3.pdf", ...
// So the latest print carries the highest number.
QString nextPrintFile(const QString& chosen);

// What became of a print into a PDF file.
struct PrintFileResult {
  QString file;     // the file the print went into; "" when none was written
  QString failure;  // why it was not, in German, for the user; "" when it was
};

// Puts a finished print, the bytes of its PDF file, into the next free
// print file beside `chosen` (nextPrintFile), whole or not at all: the
// bytes go into a hidden file in that folder, which takes the print's name
// only once every byte is on the disk, and never the name of a file that
// exists. Makes the folder where it is missing. A failure leaves no file
// behind and touches no earlier print.
PrintFileResult writePrintFile(const QString& chosen, const QByteArray& pdf);

// The program's printer settings (created on first use).
QPrinter& programPrinter();

// The printer setup dialog on the program's printer settings: choice of
// printer (or PDF file), paper and orientation. A PDF file shows as the
// file the next print writes (nextPrintFile), its folder is made when the
// user confirms, and the settings keep the name chosen. Returns true when
// the user confirmed it, false when it was cancelled; a cancelled dialog
// leaves the settings as they were. In tests the modal script answers it (kind
// "PrintSetup"): true confirms, anything else cancels.
bool showPrinterSetup(QWidget* parent);

}  // namespace platform
