#include "platform/filedialog.h"

#include "platform/modal.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeView>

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
  dialog.setProxyModel(new GermanFileList(&dialog));
  // Room for the detail columns, each as wide as its longest text: size,
  // kind ("Verzeichnis", "Einfaches Textdokument") and date with time.
  dialog.resize(dialog.sizeHint().expandedTo(QSize(840, 460)));
  if (auto* liste = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
    const QFontMetrics fm(liste->font());
    const QString muster[] = {QStringLiteral("999,9 kB"), QStringLiteral("Einfaches Textdokument"),
                              QStringLiteral("00.00.00 00:00")};
    QHeaderView* kopf = liste->header();
    for (int spalte = 1; spalte <= 3 && spalte < kopf->count(); ++spalte) {
      const QString titel = kopf->model()->headerData(spalte, Qt::Horizontal).toString();
      kopf->resizeSection(spalte,
                          std::max(fm.horizontalAdvance(muster[spalte - 1]), fm.horizontalAdvance(titel)) + 28);
    }
    kopf->resizeSection(0, 280);
  }
}

// The save dialog: a folder must exist, and a file that the completed name
// would replace is confirmed first. The name is the one in the name box:
// Qt reads a quote there as the start of a list of names ("a" "b"), so
// that `Der "Stopp" Lauf` would save as "Stopp"; a save takes one name,
// and a quote is part of it.
class Speicherdialog : public QFileDialog {
 public:
  Speicherdialog(QWidget* parent, std::function<QString(const QString&)> vervollstaendigen)
      : QFileDialog(parent), vervollstaendigen_(std::move(vervollstaendigen)) {
    setOption(QFileDialog::DontUseNativeDialog, true);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    setOption(QFileDialog::DontConfirmOverwrite, true);
    namensfeld_ = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    // Qt disables the save button for a name whose quoted parts are
    // empty (`Rohr 3"`); such a name is saved as any other.
    if (namensfeld_) connect(namensfeld_, &QLineEdit::textChanged, this, &Speicherdialog::freigeben);
    connect(this, &QFileDialog::currentChanged, this, &Speicherdialog::freigeben);
  }

  // The file chosen, with its folder: the name box whole where it holds a
  // quote, else as Qt reads it.
  QString gewaehlteDatei() const {
    if (!gewaehlt_.isEmpty()) return gewaehlt_;
    const QStringList dateien = selectedFiles();
    return dateien.isEmpty() ? QString() : dateien.first();
  }

  void accept() override {
    const QString name = namensfeld_ ? namensfeld_->text() : QString();
    if (!name.contains(QLatin1Char('"'))) {
      const QStringList dateien = selectedFiles();
      if (!dateien.isEmpty() && !dateien.first().isEmpty() && !QFileInfo(dateien.first()).isDir() &&
          !bestaetigt(dateien.first()))
        return;
      QFileDialog::accept();
      return;
    }
    const QString datei = QDir(directory().absolutePath()).absoluteFilePath(name);
    if (QFileInfo(datei).isDir()) {
      setDirectory(datei);
      namensfeld_->clear();
      return;
    }
    if (!bestaetigt(datei)) return;
    gewaehlt_ = datei;
    QDialog::accept();
  }

 private:
  // Whether the file may be saved: its folder exists, and a file that
  // the completed name would replace is confirmed.
  bool bestaetigt(const QString& datei) {
    const QFileInfo ziel(vervollstaendigen_ ? vervollstaendigen_(datei) : datei);
    if (!ziel.absoluteDir().exists()) {
      QMessageBox::warning(this, windowTitle(),
                           QStringLiteral("Den Ordner\n%1\ngibt es nicht.").arg(QDir::toNativeSeparators(ziel.absolutePath())));
      return false;
    }
    if (!ziel.exists()) return true;
    return QMessageBox::question(this, windowTitle(),
                                 QStringLiteral("%1 ist bereits vorhanden.\nMöchtest du sie ersetzen?").arg(ziel.fileName()),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
  }

  void freigeben() {
    if (!namensfeld_ || !namensfeld_->text().contains(QLatin1Char('"'))) return;
    auto* knoepfe = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    if (QPushButton* knopf = knoepfe ? knoepfe->button(QDialogButtonBox::Save) : nullptr) knopf->setEnabled(true);
  }

  std::function<QString(const QString&)> vervollstaendigen_;
  QLineEdit* namensfeld_ = nullptr;
  QString gewaehlt_;
};

}  // namespace

QVariant GermanFileList::data(const QModelIndex& index, int role) const {
  const auto* dateien = qobject_cast<const QFileSystemModel*>(sourceModel());
  if (role != Qt::DisplayRole || !dateien || !index.isValid()) return QIdentityProxyModel::data(index, role);
  const QModelIndex quelle = mapToSource(index);
  if (index.column() == 1 && !dateien->isDir(quelle))
    return QLocale().formattedDataSize(dateien->size(quelle), 1, QLocale::DataSizeTraditionalFormat);
  if (index.column() == 3) return QLocale().toString(dateien->lastModified(quelle), QLocale::ShortFormat);
  return QIdentityProxyModel::data(index, role);
}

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

  QFileDialog dialog(dialogParent());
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

  Speicherdialog dialog(dialogParent(), completeName);
  einrichten(dialog, title, startFolder, filter, filterIndex);
  if (!fileName.isEmpty()) dialog.selectFile(fileName);
  if (dialog.exec() != QDialog::Accepted) return QString();
  return dialog.gewaehlteDatei();
}

}  // namespace platform
