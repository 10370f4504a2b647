// A database that cannot be opened is told in one Italian sentence the person can act on, in
// a few seconds at most, and never shows the password.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include "access/TolmoAccess.h"
#include "support/SilentServer.h"

namespace tolmo::test {
namespace {

QString openFailure(const QString& url) {
    try {
        Connection::open(url);
    } catch (const DbError& error) {
        EXPECT_FALSE(error.description().contains(u'\n')) << error.what();
        EXPECT_FALSE(error.description().contains(QStringLiteral("segreta"))) << error.what();
        return error.description();
    }
    ADD_FAILURE() << "opened " << url.toStdString();
    return {};
}

TEST(OpenFailure, AddressesThatCannotBeOpenedAreToldInOneSentence) {
    EXPECT_TRUE(openFailure(QStringLiteral("mysql://tolmo@localhost/studio"))
                    .startsWith(QStringLiteral(
                        "Indirizzo del database non valido: «mysql://tolmo@localhost/studio».")));
    EXPECT_EQ(
        openFailure(QStringLiteral("sqlite:/nessuna/cartella/studio.sqlite")),
        QStringLiteral("Impossibile aprire il file «/nessuna/cartella/studio.sqlite»: la cartella non esiste "
                       "o non è accessibile."));
    // Port 1 never has a server.
    EXPECT_EQ(
        openFailure(QStringLiteral("postgresql://tolmo:segreta@127.0.0.1:1/studio")),
        QStringLiteral("Il server PostgreSQL 127.0.0.1:1 non risponde: controllare il nome e la porta, e che "
                       "il server sia acceso e raggiungibile."));
    EXPECT_EQ(
        openFailure(QStringLiteral("postgresql://tolmo@server-inesistente.invalid:5432/studio")),
        QStringLiteral("Il server «server-inesistente.invalid» non è noto alla rete: controllare il nome del "
                       "server."));
}

TEST(OpenFailure, AServerThatNeverAnswersIsGivenUp) {
    SilentServer silent;
    qputenv("PGCONNECT_TIMEOUT", "2");
    const QString told =
        openFailure(QStringLiteral("postgresql://tolmo@127.0.0.1:%1/studio").arg(silent.port()));
    qunsetenv("PGCONNECT_TIMEOUT");
    EXPECT_TRUE(
        told.startsWith(QStringLiteral("Il server PostgreSQL 127.0.0.1:%1 non risponde").arg(silent.port())))
        << told.toStdString();
}

TEST(OpenFailure, AFileThatIsNotADatabaseIsNotTakenForOne) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lettera.sqlite"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("Egregio avvocato, le scrivo in merito alla pratica 101.\n").repeated(200));
    file.close();
    EXPECT_EQ(openFailure(QStringLiteral("sqlite:") + path),
              QStringLiteral("Il file «%1» non è un archivio: non è un database SQLite.").arg(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("Egregio avvocato"));  // left as it was
}

// The server of the PostgreSQL suites, asked for what it does not have.
TEST(OpenFailure, AServerWithoutTheDatabaseOrTheUserSaysWhich) {
    const QUrl server(qEnvironmentVariable("TOLMO_TEST_PG_URL"));
    if (server.isEmpty()) GTEST_SKIP() << "no PostgreSQL server under test";
    QUrl missing = server;
    missing.setPath(QStringLiteral("/tolmo_archivio_che_non_esiste"));
    EXPECT_EQ(
        openFailure(missing.toString()),
        QStringLiteral("Sul server PostgreSQL %1:%2 non esiste il database «tolmo_archivio_che_non_esiste».")
            .arg(server.host())
            .arg(server.port(5432)));
    QUrl stranger = server;
    stranger.setUserName(QStringLiteral("tolmo_utente_sconosciuto"));
    EXPECT_TRUE(
        openFailure(stranger.toString())
            .startsWith(
                QStringLiteral("Il server PostgreSQL %1:%2 non accetta l'utente «tolmo_utente_sconosciuto»")
                    .arg(server.host())
                    .arg(server.port(5432))));
}

}  // namespace
}  // namespace tolmo::test
