#include "toolkit/QtServices.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMimeDatabase>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

namespace {

struct Ligne
{
    std::string nom, taille, type, date;
};

std::string s(const QString &texte) { return texte.toStdString(); }

// The rows of the dialog's detail view once their sizes and types have arrived.
std::vector<Ligne> lignesAffichees(QFileDialog &dialog, int attendues)
{
    auto *vue = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!vue)
        return {};
    const QAbstractItemModel *modele = vue->model();
    std::vector<Ligne> lignes;
    (void)QTest::qWaitFor([&] {
        lignes.clear();
        const QModelIndex racine = vue->rootIndex();
        for (int r = 0; r < modele->rowCount(racine); ++r) {
            auto texte = [&](int c) { return modele->index(r, c, racine).data().toString(); };
            if (texte(2).isEmpty())
                return false;
            lignes.push_back({s(texte(0)), s(texte(1)), s(texte(2)), s(texte(3))});
        }
        return int(lignes.size()) == attendues;
    }, 10000);
    return lignes;
}

// The real Open dialog, as "Charger une image" shows it, on a desktop whose language is not
// French: the listing is French all the same, and a file's type comes from its name.
TEST(OpenDialogTest, ListsInFrenchAndTellsTypesByName)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("plans")));
    auto ecrire = [&](const char *nom, const QByteArray &contenu) {
        QFile f(dossier.filePath(QString::fromLatin1(nom)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenu);
    };
    ecrire("dessin", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));  // a picture without extension
    ecrire("piece.png", "abc");                                          // text named as a picture
    const QString avant = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dossier.path()));

    const QLocale francais;
    ASSERT_EQ(francais.language(), QLocale::French) << "the test runs as the program does";
    std::vector<Ligne> lignes;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        lignes = lignesAffichees(*dialog, 3);
        dialog->reject();
    });
    LoopNesting nesting;
    QtFileDialog fichiers(nesting);
    EXPECT_EQ(fichiers.openFileName(), std::nullopt);
    QDir::setCurrent(avant);

    ASSERT_EQ(lignes.size(), 3u);
    const QMimeDatabase types;
    const QDateTime quand = QFileInfo(dossier.filePath(QStringLiteral("piece.png"))).lastModified();
    for (const Ligne &l : lignes) {
        SCOPED_TRACE(l.nom);
        if (l.nom == "plans") {
            EXPECT_EQ(l.type, "dossier");
            EXPECT_EQ(l.taille, "");
        } else if (l.nom == "piece.png") {
            EXPECT_EQ(l.type, "image PNG");
            EXPECT_EQ(l.taille, "3 octets");
            EXPECT_EQ(l.date, s(francais.toString(quand, QLocale::ShortFormat)));
        } else {
            EXPECT_EQ(l.nom, "dessin");
            EXPECT_EQ(l.type, s(types.mimeTypeForName(QStringLiteral("application/octet-stream")).comment()))
                << "told by its content";
        }
    }
}

} // namespace
