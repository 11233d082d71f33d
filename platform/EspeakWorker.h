#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

class SpeechTrack;

// The one thread that makes every espeak-ng call. The library is not re-entrant and may be initialised only
// once per process, so there is one worker for the whole program, started on first use.
class EspeakWorker {
public:
    static EspeakWorker& instance();
    ~EspeakWorker();

    // Synthesises UTF-8 text into the track; speech still waiting its turn is dropped, since the
    // new speech would cut it off anyway.
    void say(std::string text, std::shared_ptr<SpeechTrack> track);
    // Sample rate of the engine once it has started: 0 while starting, negative when there is no engine.
    int sampleRate() const;

private:
    EspeakWorker();
    void run();

    struct Job {
        std::string text;
        std::shared_ptr<SpeechTrack> track;
    };
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    bool m_quit = false;
    int m_sampleRate = 0;
    std::thread m_thread;
};
