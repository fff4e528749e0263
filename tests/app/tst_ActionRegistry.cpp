#include "app/ActionRegistry.h"

#include <QAction>
#include <QtTest>

class TestActionRegistry : public QObject
{
    Q_OBJECT

private slots:
    void namesAndGroups();
    void nullAndUnknown();
};

void TestActionRegistry::namesAndGroups()
{
    QAction first, second, third;
    ActionRegistry registry;
    registry.registerAction(QStringLiteral("text"), &first, QStringLiteral("components_class_v3"));
    registry.registerAction(QStringLiteral("image"), &second, QStringLiteral("components_class_v3"));
    registry.registerAction(QStringLiteral("save"), &third);
    QCOMPARE(registry.getAction(QStringLiteral("text")), &first);
    QCOMPARE(registry.getActionsOfGroup(QStringLiteral("components_class_v3")), QList<QAction *>({ &second, &first }));
    QVERIFY(registry.getActionsOfGroup(QString()).isEmpty());
    // A name registered again points at the new action; the group keeps both registrations.
    registry.registerAction(QStringLiteral("text"), &third, QStringLiteral("components_class_v3"));
    QCOMPARE(registry.getAction(QStringLiteral("text")), &third);
    QCOMPARE(registry.getActionsOfGroup(QStringLiteral("components_class_v3")),
             QList<QAction *>({ &third, &second, &first }));
}

void TestActionRegistry::nullAndUnknown()
{
    QAction action;
    ActionRegistry registry;
    registry.registerAction(QStringLiteral("save"), &action, QStringLiteral("file"));
    registry.registerAction(QStringLiteral("save"), nullptr, QStringLiteral("file"));
    QCOMPARE(registry.getAction(QStringLiteral("save")), &action);
    QCOMPARE(registry.getActionsOfGroup(QStringLiteral("file")).size(), 1);
    QVERIFY(!registry.getAction(QStringLiteral("missing")));
    QVERIFY(!registry.getAction(QStringLiteral("missing")));
    QCOMPARE(registry.getActionsOfGroup(QStringLiteral("missing")).size(), 0);
}

QV_TEST_MAIN(TestActionRegistry)
#include "tst_ActionRegistry.moc"
