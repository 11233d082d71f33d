// The program a launcher started and every process below it, found from that process down.
#include "platform/ProcessTree.h"

#include <QFile>
#include <QProcess>
#include <QTest>

#include <csignal>

class TestProcessTree : public QObject {
    Q_OBJECT
private slots:
    void findsTheProcessAndItsDescendants();
};

void TestProcessTree::findsTheProcessAndItsDescendants()
{
    // A shell with a child, whose own child is a grandchild of the shell.
    QProcess shell;
    shell.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("sh -c 'sleep 30 & wait' & wait")});
    QVERIFY(shell.waitForStarted());
    const qint64 pid = shell.processId();
    QList<qint64> found;
    QVERIFY(QTest::qWaitFor([&] { return (found = ProcessTree::withDescendants(pid)).size() == 3; }, 5000));
    QCOMPARE(found.first(), pid);
    // Each further one is a child of one found before it.
    for (qsizetype i = 1; i < found.size(); ++i) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(found.at(i)));
        QVERIFY(stat.open(QIODevice::ReadOnly));
        const QByteArray line = stat.readAll();
        const qint64 parent = line.mid(line.lastIndexOf(')') + 2).split(' ').value(1).toLongLong();
        QVERIFY(found.mid(0, i).contains(parent));
    }
    QVERIFY(!ProcessTree::withDescendants(pid).contains(qint64(QCoreApplication::applicationPid())));
    QCOMPARE(ProcessTree::withDescendants(0), QList<qint64>());
    for (qint64 process : std::as_const(found))
        ::kill(pid_t(process), SIGKILL);
    shell.waitForFinished();
}

QTEST_GUILESS_MAIN(TestProcessTree)
#include "tst_processtree.moc"
