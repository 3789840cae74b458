// The printer setup as a user meets it: the real dialog on the program's
// printer, printing into PDF files, confirmed with Return as the window
// system gives it. It shows the file the next print writes and takes OK
// without a question, on a new home without a documents folder and after
// earlier prints, whose files it leaves alone.
#include "fenstersystem_eingabe.h"
#include "test_druck_helfer.h"

#include "platform/modal.h"
#include "platform/printer.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QTemporaryDir>

namespace {

// Answers the printer setup when it shows: notes the output file it shows,
// puts a file name into it where one is given (as its browse button does)
// and presses Return. A message box over it is noted and closed, and the
// setup cancelled.
class Einrichtung : public QObject {
 public:
  explicit Einrichtung(QString eintragen) : eintragen_(std::move(eintragen)) { qApp->installEventFilter(this); }
  ~Einrichtung() override { qApp->removeEventFilter(this); }
  QString gezeigt;     // the output file shown
  QStringList fragen;  // the texts of boxes shown over the setup

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::Show) return false;
    if (auto* dialog = qobject_cast<QPrintDialog*>(o)) {
      dialog_ = dialog;
      QMetaObject::invokeMethod(this, [this] { Bestaetigen(); }, Qt::QueuedConnection);
    } else if (auto* box = qobject_cast<QMessageBox*>(o)) {
      fragen << box->text();
      QPointer<QMessageBox> b(box);
      QMetaObject::invokeMethod(
          this,
          [this, b] {
            if (b) fenstersystem::Taste(b, Qt::Key_Escape);
            if (dialog_) fenstersystem::Taste(dialog_, Qt::Key_Escape);
          },
          Qt::QueuedConnection);
    }
    return false;
  }

 private:
  void Bestaetigen() {
    if (!dialog_) return;
    dialog_->activateWindow();
    if (!QTest::qWaitForWindowActive(dialog_)) ADD_FAILURE() << "the setup did not become active";
    auto* datei = dialog_->findChild<QLineEdit*>(QStringLiteral("filename"));
    if (!datei) {
      ADD_FAILURE() << "the setup shows no output file";
    } else {
      gezeigt = datei->text();
      if (!eintragen_.isEmpty()) datei->setText(eintragen_);
    }
    fenstersystem::Taste(dialog_, Qt::Key_Return);
  }

  QString eintragen_;
  QPointer<QPrintDialog> dialog_;
};

QByteArray Inhalt(const QString& pfad) {
  QFile f(pfad);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST(Druckereinrichtung, OkIsTakenWithoutAQuestionOnANewHomeAndAfterEarlierPrints) {
  if (!fenstersystem::ImEigenenProzess()) return;
  QTemporaryDir heim;
  ASSERT_TRUE(heim.isValid());
  const QString dokumente = heim.filePath("Documents");
  const QString gewaehlt = dokumente + "/Tumbolinkarte.pdf";
  Pdfdrucker pdf(gewaehlt);
  platform::ScriptedAnswers antworten;
  antworten.showReal(QStringLiteral("PrintSetup"));

  struct Fall {
    const char* name;
    QStringList fruehere;  // prints in the documents folder before
    QString eintragen;     // put into the output file by the user
    QString gezeigt;       // the output file shown
    QString danach;        // the settings' file afterwards
  };
  const Fall faelle[] = {
      {"a new home without a documents folder", {}, {}, "Documents/Tumbolinkarte.pdf", "Documents/Tumbolinkarte.pdf"},
      {"after two prints",
       {"Tumbolinkarte.pdf", "Tumbolinkarte 2.pdf"},
       {},
       "Documents/Tumbolinkarte 3.pdf",
       "Documents/Tumbolinkarte.pdf"},
      {"an earlier print chosen by name",
       {"Tumbolinkarte.pdf", "Tumbolinkarte 2.pdf"},
       "Documents/Tumbolinkarte.pdf",
       "Documents/Tumbolinkarte 3.pdf",
       "Documents/Tumbolinkarte.pdf"},
      {"a file in a folder not made yet",
       {"Tumbolinkarte.pdf", "Tumbolinkarte 2.pdf"},
       "Karten/Blatt.pdf",
       "Documents/Tumbolinkarte 3.pdf",
       "Karten/Blatt.pdf"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    pdf.drucker.setOutputFileName(gewaehlt);
    for (const QString& name : f.fruehere) {
      ASSERT_TRUE(QDir().mkpath(dokumente));
      QFile datei(dokumente + "/" + name);
      ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
      datei.write("%PDF " + name.toUtf8());
    }
    const QString eintragen = f.eintragen.isEmpty() ? QString() : heim.filePath(f.eintragen);
    Einrichtung einrichtung(eintragen);
    EXPECT_TRUE(platform::showPrinterSetup(nullptr)) << "OK was taken";
    EXPECT_EQ(einrichtung.fragen.join(" | ").toStdString(), "");
    EXPECT_EQ(einrichtung.gezeigt.toStdString(), heim.filePath(f.gezeigt).toStdString());
    EXPECT_EQ(pdf.drucker.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(pdf.drucker.outputFileName().toStdString(), heim.filePath(f.danach).toStdString());
    EXPECT_TRUE(QFileInfo(pdf.drucker.outputFileName()).absoluteDir().exists()) << "the prints' folder is there";
    // The earlier prints as they were, and no file beside them.
    QStringList dateien, fruehere;
    for (QDirIterator it(heim.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
      dateien << QDir(heim.path()).relativeFilePath(it.next());
    for (const QString& name : f.fruehere) fruehere << "Documents/" + name;
    dateien.sort();
    fruehere.sort();
    EXPECT_EQ(dateien.join(" | ").toStdString(), fruehere.join(" | ").toStdString());
    for (const QString& name : f.fruehere) EXPECT_EQ(Inhalt(dokumente + "/" + name), "%PDF " + name.toUtf8());
    QDir(dokumente).removeRecursively();
  }
}
