// SPDX-License-Identifier: MIT
// Loading a plugin module on first use: the factory of the right kind when
// the module is there, nothing and the reason otherwise, and one try only.
#include "engine/memory/history.h"
#include "engine/quiz/player.h"
#include "engine/platform/plugin_module.h"

#include <QtTest>

namespace {

enum class Kind { Player, History };

// factory() twice: the first call loads, the second gives the same answer.
template <typename Factory>
void LoadTwice(const QString &folder, const QString &name, bool loaded)
{
    PluginModule<Factory> module(folder, name);
    QVERIFY(!module.isTried());
    Factory *first = module.factory();
    QVERIFY(module.isTried());
    QCOMPARE(first != nullptr, loaded);
    QCOMPARE(module.errorString().isEmpty(), loaded);
    QCOMPARE(module.factory(), first);
}

} // namespace

class TestPluginModule : public QObject {
    Q_OBJECT
private slots:
    void loadsOnFirstUse_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("loaded");
        const QString folder = QStringLiteral(FAKE_PLAYER_FOLDER);
        QTest::newRow("module there") << folder << "quellorn_player" << Kind::Player << true;
        QTest::newRow("no such module") << folder << "quellorn_nothing" << Kind::Player << false;
        QTest::newRow("no such folder") << folder + "/missing" << "quellorn_player" << Kind::Player << false;
        QTest::newRow("module of another kind") << folder << "quellorn_player" << Kind::History << false;
    }
    void loadsOnFirstUse()
    {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(Kind, kind);
        QFETCH(bool, loaded);
        if (kind == Kind::Player)
            LoadTwice<PlayerFactory>(folder, name, loaded);
        else
            LoadTwice<HistoryFactory>(folder, name, loaded);
    }
};

QTEST_GUILESS_MAIN(TestPluginModule)
#include "test_plugin_module.moc"
