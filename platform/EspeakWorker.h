#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class SpeechTrack;

// The one thread that makes every espeak-ng call. The library is not re-entrant and may be initialised only
// once per process, so there is one worker for the whole program, started on first use.
class EspeakWorker {
public:
    struct Voice {
        std::string name = "en-us";
        int rateWpm = 160;
        int volume = 100;
        bool operator==(const Voice&) const = default;
    };
    struct Installed {
        std::string name;        // the first language the voice speaks: "en-gb"
        std::string description; // "English (Great Britain)"
        std::vector<std::string> aliases; // every name espeak-ng accepts for it, in lower case
    };

    static EspeakWorker& instance();
    ~EspeakWorker();

    // Synthesises UTF-8 text into the track in the given voice; speech still waiting its turn is dropped,
    // since the new speech would cut it off anyway.
    void say(std::string text, std::shared_ptr<SpeechTrack> track, Voice voice);
    // Sample rate of the engine once it has started: 0 while starting, negative when there is no engine.
    int sampleRate() const;
    // The installed voices, once the engine has started; empty without an engine.
    std::vector<Installed> voices() const;

private:
    EspeakWorker();
    void run();
    void apply(const Voice& voice);
    bool isInstalled(const std::string& name) const;

    struct Job {
        std::string text;
        std::shared_ptr<SpeechTrack> track;
        Voice voice;
    };
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_started;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    bool m_quit = false;
    int m_sampleRate = 0;
    std::vector<Installed> m_voices; // written once before m_sampleRate is set
    std::thread m_thread;
};
