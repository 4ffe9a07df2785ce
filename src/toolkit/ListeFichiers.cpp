#include "toolkit/ListeFichiers.h"

#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QMimeDatabase>

namespace {

// Types and icons from the name only: the mime database's description in the program's
// language, and the theme's icon of that type.
class ParLeNom : public QFileIconProvider
{
public:
    QIcon icon(const QFileInfo &info) const override
    {
        const QMimeType type = typeDe(info);
        const QIcon generique = QFileIconProvider::icon(info.isDir() ? Folder : File);
        return QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName(), generique));
    }
    using QFileIconProvider::icon;

    QString type(const QFileInfo &info) const override
    {
        const QMimeType type = typeDe(info);
        return type.comment().isEmpty() ? type.name() : type.comment();
    }

private:
    // Folders and special files are told by their kind, other files by their extension.
    static QMimeType typeDe(const QFileInfo &info)
    {
        return QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    }
};

// Qt's file model writes sizes and dates in the desktop's locale; the program's is French.
class EnFrancais : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        const auto *modele = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (role != Qt::DisplayRole || !modele || !index.isValid())
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        switch (index.column()) {
        case 1:
            if (modele->isDir(source))
                return QString();
            return QLocale().formattedDataSize(modele->size(source));
        case 3:
            return QLocale().toString(modele->lastModified(source), QLocale::ShortFormat);
        default:
            return QIdentityProxyModel::data(index, role);
        }
    }
};

} // namespace

void fichiers::preparerDialogue(QFileDialog &dialog)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The dialog does not own its icon provider.
    auto *icones = new ParLeNom;
    QObject::connect(&dialog, &QObject::destroyed, [icones] { delete icones; });
    dialog.setIconProvider(icones);
    dialog.setProxyModel(new EnFrancais(&dialog));
}
