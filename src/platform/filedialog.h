#pragma once
// The open and save-as dialogs for files. In the running program they show
// the (non-native) file dialog and wait for the user; in tests the modal
// script answers them: kind "Open" or "Save", the answer is the chosen path,
// "" when the user cancels.
//
// Filters are given as the program always wrote them, description and
// pattern separated by "|": "Tumbolinkarte (*.tmb)|*.tmb|Alle Dateien(*.*)|*.*".

#include <QIdentityProxyModel>
#include <QString>
#include <QStringList>
#include <functional>

namespace platform {

// The file list of the dialogs: the dialog's own file model, with sizes
// and dates in the program's German form ("1,5 kB", "14.12.26 09:30")
// whatever the system's locale, which Qt's file model would use.
class GermanFileList : public QIdentityProxyModel {
  Q_OBJECT
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

// The filter list of a file dialog from the "description|pattern|..." form:
// one entry "description (patterns)" per pair. The patterns match without
// regard to case ("*.bak" finds "X_TMB.BAK" too), and "*.*" stands for every
// file, with or without extension.
QStringList fileDialogFilters(const QString& filter);

// The open dialog: title, start folder, filter and the filter chosen first
// (from 1). Returns the chosen path, "" when cancelled. The path need not
// name an existing file.
QString OpenFileName(const QString& title, const QString& startFolder, const QString& filter, int filterIndex = 1);

// The save-as dialog: title, start folder, filter, the file name proposed,
// and the filter chosen first. The dialog accepts only a name in a folder
// that exists, and asks before an existing file is replaced. `completeName`
// turns the name as typed into the name that will be written (an extension
// added); the overwrite question is asked about that name. Returns the name
// as typed (with its folder), "" when cancelled; a typed name is one name,
// straight quotes in it included.
QString SaveFileName(const QString& title, const QString& startFolder, const QString& filter,
                     const QString& fileName, int filterIndex = 1,
                     const std::function<QString(const QString&)>& completeName = {});

}  // namespace platform
