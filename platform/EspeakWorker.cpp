#include "platform/EspeakWorker.h"

#include "platform/SpeechTrack.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {
// The voice when the chosen one is not installed: clear American English.
constexpr const char* FallbackVoice = "en-us";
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

std::string lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// espeak-ng's voice list: each voice with its languages (a priority byte before each) and its file.
std::vector<EspeakWorker::Installed> listVoices()
{
    std::vector<EspeakWorker::Installed> out;
    const espeak_VOICE** list = espeak_ListVoices(nullptr);
    for (int i = 0; list && list[i]; ++i) {
        const espeak_VOICE* v = list[i];
        EspeakWorker::Installed voice;
        voice.description = v->name ? v->name : "";
        for (const char* lang = v->languages; lang && *lang; lang += std::strlen(lang) + 1) {
            ++lang; // the priority byte
            voice.aliases.push_back(lower(lang));
            if (voice.name.empty())
                voice.name = lang;
        }
        if (v->identifier)
            voice.aliases.push_back(lower(v->identifier));
        if (!voice.name.empty())
            out.push_back(std::move(voice));
    }
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return out;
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

void EspeakWorker::say(std::string text, std::shared_ptr<SpeechTrack> track, Voice voice)
{
    {
        std::lock_guard lock(m_mutex);
        for (Job& job : m_jobs)
            job.track->finish();
        m_jobs.clear();
        m_jobs.push_back({std::move(text), std::move(track), std::move(voice)});
    }
    m_wake.notify_one();
}

int EspeakWorker::sampleRate() const
{
    std::lock_guard lock(m_mutex);
    return m_sampleRate;
}

std::vector<EspeakWorker::Installed> EspeakWorker::voices() const
{
    std::unique_lock lock(m_mutex);
    m_started.wait(lock, [this] { return m_sampleRate != 0; });
    return m_voices;
}

bool EspeakWorker::isInstalled(const std::string& name) const
{
    // A "+variant" is looked up by espeak-ng itself.
    const std::string base = lower(name.substr(0, name.find('+')));
    for (const Installed& v : m_voices)
        if (std::find(v.aliases.begin(), v.aliases.end(), base) != v.aliases.end())
            return true;
    return false;
}

void EspeakWorker::apply(const Voice& voice)
{
    // Only names from the engine's own list reach it, so a name from a settings file cannot make it load
    // anything else (an mbrola voice would even start a program).
    if (!isInstalled(voice.name) || espeak_SetVoiceByName(voice.name.c_str()) != EE_OK)
        if (espeak_SetVoiceByName(FallbackVoice) != EE_OK)
            espeak_SetVoiceByName("en");
    espeak_SetParameter(espeakRATE, voice.rateWpm, 0);
    espeak_SetParameter(espeakVOLUME, voice.volume, 0);
}

void EspeakWorker::run()
{
    // Without DONT_EXIT a missing data folder ends the whole program.
    int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, BufferMs, nullptr, espeakINITIALIZE_DONT_EXIT);
    std::vector<Installed> installed;
    if (rate > 0) {
        espeak_SetSynthCallback(&onSamples);
        installed = listVoices();
    } else {
        rate = -1;
    }
    {
        std::lock_guard lock(m_mutex);
        m_voices = std::move(installed);
        m_sampleRate = rate;
    }
    m_started.notify_all();
    Voice applied;
    if (rate > 0)
        apply(applied);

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
            if (!(job.voice == applied)) {
                apply(job.voice);
                applied = job.voice;
            }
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
