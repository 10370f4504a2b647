// The recent archives a host keeps, and the addresses the archive dialog writes for whatever
// a person types as a server, database or user name.

#include <gtest/gtest.h>

#include <algorithm>

#include "access/DatabaseUrl.h"
#include "apps/common/HostKit.h"
#include "apps/common/RecentArchives.h"
#include "support/NaughtyStrings.h"

namespace tolmo::test {
namespace {

TEST(RecentArchives, TheLastOpenedComesFirstOnceAndWithoutItsPassword) {
    platform::MemorySettings settings;
    hostkit::RecentArchives recent(settings);
    EXPECT_EQ(hostkit::archivioIniziale(settings, QString()), hostkit::defaultDatabaseUrl());
    for (int i = 1; i <= 10; ++i) recent.ricorda(QStringLiteral("sqlite:/archivi/%1.sqlite").arg(i));
    recent.ricorda(QStringLiteral("postgresql://avv:segreta@server.studio:5433/pratiche"));
    recent.ricorda(QStringLiteral("sqlite:/archivi/8.sqlite"));

    const QStringList urls = recent.elenco();
    ASSERT_EQ(urls.size(), hostkit::RecentArchives::kQuanti);
    EXPECT_EQ(urls.at(0), QStringLiteral("sqlite:/archivi/8.sqlite"));
    EXPECT_EQ(urls.at(1), QStringLiteral("postgresql://avv@server.studio:5433/pratiche"));
    EXPECT_EQ(urls.at(2), QStringLiteral("sqlite:/archivi/10.sqlite"));
    EXPECT_EQ(urls.count(QStringLiteral("sqlite:/archivi/8.sqlite")), 1);
    EXPECT_FALSE(urls.contains(QStringLiteral("sqlite:/archivi/1.sqlite")));
    EXPECT_EQ(settings.value(QStringLiteral("Archivi"), QStringLiteral("Recente2")), urls.at(1));

    EXPECT_EQ(hostkit::archivioIniziale(settings, QString()), urls.first());
    EXPECT_EQ(hostkit::archivioIniziale(settings, QStringLiteral("sqlite:/altro.sqlite")),
              QStringLiteral("sqlite:/altro.sqlite"));
    EXPECT_EQ(hostkit::descriviArchivio(urls.at(1)),
              QStringLiteral("Server avv@server.studio:5433, database pratiche"));
}

// Every naughty string as a database and a user name, and inside a file name: the address
// written reads back to the very same fields, but for Unicode's noncharacters, which an
// address cannot carry (the dialog refuses them).
TEST(RecentArchives, WhateverIsTypedReadsBackFromTheAddress) {
    int swept = 0;
    for (const QString& s : naughtyStrings(false)) {
        const QString name = s.trimmed();
        if (name.isEmpty()) continue;
        DatabaseUrl file;
        file.path = QStringLiteral("/archivi/") + name;
        const auto fileBack = DatabaseUrl::parse(file.toString());
        ASSERT_TRUE(fileBack) << name.toStdString();
        EXPECT_EQ(fileBack->path, file.path);

        if (name.contains(u'/')) continue;  // refused by the dialog before any address is made
        DatabaseUrl server;
        server.dialect = Dialect::PostgreSQL;
        server.host = QStringLiteral("server.studio");
        server.port = 5433;
        server.user = name;
        server.database = name;
        const auto back = DatabaseUrl::parse(hostkit::senzaPassword(server.toString()));
        ASSERT_TRUE(back) << name.toStdString();
        if (std::any_of(name.begin(), name.end(), [](QChar c) { return c.isNonCharacter(); })) continue;
        EXPECT_EQ(back->user, name);
        EXPECT_EQ(back->database, name);
        EXPECT_EQ(back->host, server.host);
        EXPECT_EQ(back->port, 5433);
        ++swept;
    }
    EXPECT_GT(swept, 300);
}

}  // namespace
}  // namespace tolmo::test
