#include "platform/EspeakWorker.h"

#include "platform/SpeechTrack.h"

#include <espeak-ng/speak_lib.h>

namespace {
// A clear American English voice, a little slower than the engine's 175 words a minute,
// so names are easy to follow for someone listening while scanning.
constexpr const char* VoiceName = "en-us";
constexpr int WordsPerMinute = 160;
// Small synthesis buffers hand the first samples over early.
constexpr int BufferMs = 50;

// The track being synthesised; only ever touched on the worker thread.
thread_local SpeechTrack* t_track = nullptr;

int onSamples(short* wav, int count, espeak_EVENT*)
{
    if (!t_track || t_track->cancelled())
        return 1; // stops synthesis
    if (wav && count > 0)
        t_track->append(reinterpret_cast<const std::int16_t*>(wav), count);
    return 0;
}
} // namespace

EspeakWorker& EspeakWorker::instance()
{
    static EspeakWorker worker;
    return worker;
}

EspeakWorker::EspeakWorker() : m_thread([this] { run(); }) {}

EspeakWorker::~EspeakWorker()
{
    {
        std::lock_guard lock(m_mutex);
        m_quit = true;
        for (Job& job : m_jobs)
            job.track->cutOff();
    }
    m_wake.notify_all();
    m_thread.join();
}

void EspeakWorker::say(std::string text, std::shared_ptr<SpeechTrack> track)
{
    {
        std::lock_guard lock(m_mutex);
        for (Job& job : m_jobs)
            job.track->finish();
        m_jobs.clear();
        m_jobs.push_back({std::move(text), std::move(track)});
    }
    m_wake.notify_one();
}

int EspeakWorker::sampleRate() const
{
    std::lock_guard lock(m_mutex);
    return m_sampleRate;
}

void EspeakWorker::run()
{
    // Without DONT_EXIT a missing data folder ends the whole program.
    int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, BufferMs, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (rate > 0) {
        espeak_SetSynthCallback(&onSamples);
        if (espeak_SetVoiceByName(VoiceName) != EE_OK)
            espeak_SetVoiceByName("en");
        espeak_SetParameter(espeakRATE, WordsPerMinute, 0);
    } else {
        rate = -1;
    }
    {
        std::lock_guard lock(m_mutex);
        m_sampleRate = rate;
    }

    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_quit || !m_jobs.empty(); });
            if (m_quit)
                break;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        if (rate > 0 && !job.track->cancelled()) {
            job.track->begin(rate);
            t_track = job.track.get();
            espeak_Synth(job.text.c_str(), job.text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                         nullptr, nullptr);
            t_track = nullptr;
        }
        job.track->finish();
    }
    if (rate > 0)
        espeak_Terminate();
}
