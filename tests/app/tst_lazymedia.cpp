// The program's sound, speech and controllers come from a module loaded off the window's thread: what is asked of
// them before it is ready reaches them once it is, in order, nothing that needs no sound loads it, and without
// the module the program runs silent.
#include "app/LazyMedia.h"

#include <QLibrary>
#include <QTest>

class TestLazyMedia : public QObject {
    Q_OBJECT
private slots:
    void choicesBeforeTheModuleReachItOnceLoaded();
    void controllersAreFollowedOnlyWhileSomeoneListens();
    void soundsAskedForWhileLoadingPlayOnceReady();
    void withoutTheModuleItIsSilentAndSaysWhy();
    void theRealModuleLoads();

private:
    template <typename F>
    F fake(const char* name)
    {
        QLibrary library(QStringLiteral(FAKE_MEDIA_MODULE));
        return reinterpret_cast<F>(library.resolve(name));
    }
};

void TestLazyMedia::choicesBeforeTheModuleReachItOnceLoaded()
{
    LazyMedia media({QStringLiteral("/nonexistent/tilemate-media"), QStringLiteral(FAKE_MEDIA_MODULE)});
    const auto loads = fake<int (*)()>("fake_loads");
    const auto voice = fake<const QString* (*)()>("fake_voice");
    const auto played = fake<int (*)()>("fake_played");
    QVERIFY(loads && voice && played);
    const int before = loads();

    // The settings set the voice as the banner is made; stopping what is not playing needs nothing either.
    media.speech().setVoice({QStringLiteral("de"), 160, 100});
    media.speech().stopSpeaking();
    media.sound().stop();
    QCOMPARE(loads(), before);

    const int playedBefore = played();
    media.sound().playWave(QStringLiteral("step.wav"), false);
    QTRY_VERIFY(media.isSettled());
    QCOMPARE(loads(), before + 1);
    QCOMPARE(played(), playedBefore + 1);
    QCOMPARE(*voice(), QStringLiteral("de"));
    QVERIFY(media.problem().isEmpty());
    media.watchControllers();
    QCOMPARE(loads(), before + 1);
}

// Nothing waits for the module: asked for before it is ready, the cue and the sound queued behind it are played
// once it is, and a sound that cuts off what plays makes the ones asked for before it pointless.
void TestLazyMedia::soundsAskedForWhileLoadingPlayOnceReady()
{
    LazyMedia media({QStringLiteral(FAKE_MEDIA_MODULE)});
    const auto heard = fake<QStringList* (*)()>("fake_heard");
    const auto prepared = fake<int (*)()>("fake_prepared");
    QVERIFY(heard && prepared);
    heard()->clear();
    const int preparedBefore = prepared();
    media.startLoading();
    media.sound().playWave(QStringLiteral("old-cue.wav"), false);
    media.sound().queueWave(QStringLiteral("old-name.wav"));
    media.sound().playWave(QStringLiteral("cue.wav"), false);
    media.sound().queueWave(QStringLiteral("name.wav"));
    QVERIFY(!media.isSettled());
    QCOMPARE(*heard(), QStringList());
    QTRY_VERIFY(media.isSettled());
    QCOMPARE(*heard(), (QStringList{"play cue.wav", "queue name.wav"}));
    QCOMPARE(prepared(), preparedBefore + 1);
    // Once ready, a sound plays at once.
    media.sound().playWave(QStringLiteral("next.wav"), false);
    QCOMPARE(heard()->last(), QStringLiteral("play next.wav"));
}

void TestLazyMedia::controllersAreFollowedOnlyWhileSomeoneListens()
{
    LazyMedia media({QStringLiteral(FAKE_MEDIA_MODULE)});
    const auto listeners = fake<int (*)()>("fake_listeners");
    const auto press = fake<void (*)(int)>("fake_press");
    QVERIFY(listeners && press);

    QList<int> first, second;
    const int a = media.joysticks().listen([&](const JoystickButton& pressed) { first << pressed.button; });
    media.watchControllers();
    QTRY_COMPARE(listeners(), 1);
    const int b = media.joysticks().listen([&](const JoystickButton& pressed) { second << pressed.button; });
    QCOMPARE(listeners(), 1); // one of ours, for both
    press(3);
    QCOMPARE(first, QList<int>{3});
    QCOMPARE(second, QList<int>{3});

    media.joysticks().stopListening(a);
    press(4);
    QCOMPARE(first, QList<int>{3});
    QCOMPARE(second, (QList<int>{3, 4}));
    media.joysticks().stopListening(b);
    QCOMPARE(listeners(), 0);

    // A listener that stops listening as it handles a button is not called again.
    int calls = 0;
    int handle = 0;
    handle = media.joysticks().listen([&](const JoystickButton&) {
        ++calls;
        media.joysticks().stopListening(handle);
    });
    press(1);
    press(1);
    QCOMPARE(calls, 1);
    QCOMPARE(listeners(), 0);
}

void TestLazyMedia::withoutTheModuleItIsSilentAndSaysWhy()
{
    LazyMedia media({QStringLiteral("/nonexistent/tilemate-media")});
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot play sounds")));
    media.sound().playWave(QStringLiteral("step.wav"), false);
    bool voicesKnown = false;
    media.speech().whenVoicesKnown([&] { voicesKnown = true; });
    QTRY_VERIFY(media.isSettled());
    QVERIFY(voicesKnown);
    QVERIFY(!media.problem().isEmpty());
    QVERIFY(media.speech().voices().isEmpty());
    bool heard = false;
    const int handle = media.joysticks().listen([&](const JoystickButton&) { heard = true; });
    media.watchControllers();
    media.joysticks().stopListening(handle);
    QVERIFY(!heard);
}

void TestLazyMedia::theRealModuleLoads()
{
    LazyMedia media({QStringLiteral(TILEMATE_MEDIA_MODULE)});
    // The voices are there once the engine has started, off this thread.
    QVERIFY(media.speech().voices().isEmpty());
    bool known = false;
    media.speech().whenVoicesKnown([&] { known = true; });
    QTRY_VERIFY_WITH_TIMEOUT(known, 10000);
    const QList<VoiceInfo> voices = media.speech().voices();
    QVERIFY2(media.problem().isEmpty(), qPrintable(media.problem()));
    const bool english = std::any_of(voices.begin(), voices.end(),
                                     [](const VoiceInfo& v) { return v.aliases.contains(QStringLiteral("en-us")); });
    QVERIFY(english);
}

QTEST_GUILESS_MAIN(TestLazyMedia)
#include "tst_lazymedia.moc"
