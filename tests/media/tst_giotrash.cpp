// The real trash against GIO: a deleted desktop file lands in the user's freedesktop trash, from which it
// can be restored.
#include "platform/GioTrash.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class TestGioTrash : public QObject {
    Q_OBJECT
public:
    explicit TestGioTrash(QString home) : m_home(std::move(home)) {}

private slots:
    void fileGoesToTheUsersTrash();
    void missingFileFailsWithAReason();

private:
    QString m_home;
};

void TestGioTrash::fileGoesToTheUsersTrash()
{
    const QString folder = m_home + QStringLiteral("/tilemate");
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/Sam step.swd");
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(" 1 \r\n 37 \r\n");
    }
    const Trash::Result result = GioTrash().moveToTrash(path);
    QVERIFY2(result.ok, qPrintable(result.error));
    QVERIFY(!QFile::exists(path));
    const QString trash = m_home + QStringLiteral("/data/Trash");
    QCOMPARE(readAll(trash + QStringLiteral("/files/Sam step.swd")), QByteArray(" 1 \r\n 37 \r\n"));
    // The trash remembers where the file came from, so it can be put back.
    const QByteArray info = readAll(trash + QStringLiteral("/info/Sam step.swd.trashinfo"));
    QVERIFY2(info.contains("Path=" + QUrl::toPercentEncoding(path, "/")), info.constData());
}

void TestGioTrash::missingFileFailsWithAReason()
{
    const Trash::Result result = GioTrash().moveToTrash(m_home + QStringLiteral("/no such file.swd"));
    QVERIFY(!result.ok);
    QVERIFY(!result.error.isEmpty());
}

// GIO reads the home folder and the data folder once, at first use: both are set before it starts.
int main(int argc, char** argv)
{
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + QStringLiteral("/data")));
    QCoreApplication app(argc, argv);
    TestGioTrash test(home.path());
    return QTest::qExec(&test, argc, argv);
}

#include "tst_giotrash.moc"
