#include "platform/filedialog.h"

#include "platform/modal.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>

namespace platform {

namespace {

// The non-native dialog with the program's filters; matching without
// regard to case, as the card folder holds "Name.tmb" and "NAME_TMB.BAK".
void einrichten(QFileDialog& dialog, const QString& title, const QString& startFolder, const QString& filter,
                int filterIndex) {
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setWindowTitle(title);
  if (!startFolder.isEmpty()) dialog.setDirectory(startFolder);
  const QStringList filters = fileDialogFilters(filter);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.value(qBound(1, filterIndex, int(filters.size())) - 1));
  }
  dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
}

// The save dialog: a folder must exist, and a file that the completed name
// would replace is confirmed first.
class Speicherdialog : public QFileDialog {
 public:
  Speicherdialog(QWidget* parent, std::function<QString(const QString&)> vervollstaendigen)
      : QFileDialog(parent), vervollstaendigen_(std::move(vervollstaendigen)) {
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    setOption(QFileDialog::DontConfirmOverwrite, true);
  }

  void accept() override {
    const QStringList dateien = selectedFiles();
    if (!dateien.isEmpty() && !dateien.first().isEmpty()) {
      const QFileInfo getippt(dateien.first());
      if (!getippt.isDir()) {
        const QString name = vervollstaendigen_ ? vervollstaendigen_(dateien.first()) : dateien.first();
        const QFileInfo ziel(name);
        if (!ziel.absoluteDir().exists()) {
          QMessageBox::warning(this, windowTitle(),
                               QStringLiteral("Den Ordner\n%1\ngibt es nicht.").arg(QDir::toNativeSeparators(ziel.absolutePath())));
          return;
        }
        if (ziel.exists()) {
          const auto antwort = QMessageBox::question(
              this, windowTitle(),
              QStringLiteral("%1 ist bereits vorhanden.\nMöchtest du sie ersetzen?").arg(ziel.fileName()),
              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
          if (antwort != QMessageBox::Yes) return;
        }
      }
    }
    QFileDialog::accept();
  }

 private:
  std::function<QString(const QString&)> vervollstaendigen_;
};

}  // namespace

QStringList fileDialogFilters(const QString& filter) {
  QStringList ergebnis;
  const QStringList teile = filter.split(QLatin1Char('|'));
  for (int i = 0; i + 1 < teile.size(); i += 2) {
    QString beschreibung = teile[i].trimmed();
    // The description usually names its patterns itself: "Sicherung (*.bak)".
    static const QRegularExpression klammer(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    beschreibung.remove(klammer);
    QStringList muster;
    for (const QString& m : teile[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      const QString t = m.trimmed();
      if (t.isEmpty()) continue;
      muster << (t == QLatin1String("*.*") ? QStringLiteral("*") : t);
    }
    if (muster.isEmpty()) muster << QStringLiteral("*");
    ergebnis << QStringLiteral("%1 (%2)").arg(beschreibung, muster.join(QLatin1Char(' ')));
  }
  return ergebnis;
}

QString OpenFileName(const QString& title, const QString& startFolder, const QString& filter, int filterIndex) {
  if (auto a = scriptedAnswer({QStringLiteral("Open"),
                               title,
                               QString(),
                               {{"folder", startFolder}, {"filter", filter}, {"filterIndex", filterIndex}}}))
    return a->isValid() ? a->toString() : QString();

  QFileDialog dialog(QApplication::activeWindow());
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::AnyFile);  // a name that does not exist is taken as well
  einrichten(dialog, title, startFolder, filter, filterIndex);
  if (dialog.exec() != QDialog::Accepted) return QString();
  const QStringList dateien = dialog.selectedFiles();
  return dateien.isEmpty() ? QString() : dateien.first();
}

QString SaveFileName(const QString& title, const QString& startFolder, const QString& filter,
                     const QString& fileName, int filterIndex,
                     const std::function<QString(const QString&)>& completeName) {
  if (auto a = scriptedAnswer({QStringLiteral("Save"),
                               title,
                               QString(),
                               {{"folder", startFolder},
                                {"filter", filter},
                                {"filterIndex", filterIndex},
                                {"fileName", fileName}}}))
    return a->isValid() ? a->toString() : QString();

  Speicherdialog dialog(QApplication::activeWindow(), completeName);
  einrichten(dialog, title, startFolder, filter, filterIndex);
  if (!fileName.isEmpty()) dialog.selectFile(fileName);
  if (dialog.exec() != QDialog::Accepted) return QString();
  const QStringList dateien = dialog.selectedFiles();
  return dateien.isEmpty() ? QString() : dateien.first();
}

}  // namespace platform
