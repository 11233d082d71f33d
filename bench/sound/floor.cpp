// The floor the seen-and-heard benchmark measures Tilemate against: the least a program can do to answer a key
// with a repaint and a sound. One SDL2 window, filled with the next colour on each key press, and one audio
// device (512 frames, as Tilemate's) that plays the cue from its first sample at each press. For the
// start-to-first-sound figure, two floors: with --cue-at-start it plays the cue as soon as the device is open,
// before it has a window at all; with --cue-after-window, once its window is up and drawn, as a run's first
// highlight comes before its cue (SDL shows a window only once the window manager has mapped it).
// Usage: bench-floor CUE.wav [--cue-at-start | --cue-after-window]
#include <SDL.h>

#include <atomic>
#include <cstring>
#include <vector>

namespace {
std::vector<float> g_cue; // interleaved stereo, at the device's rate
std::atomic<size_t> g_position{~size_t(0)};

void callback(void*, Uint8* stream, int len)
{
    auto* out = reinterpret_cast<float*>(stream);
    const size_t n = size_t(len) / sizeof(float);
    size_t at = g_position.load();
    for (size_t i = 0; i < n; ++i)
        out[i] = at < g_cue.size() ? g_cue[at++] : 0.0f;
    if (at != ~size_t(0))
        g_position.store(std::min(at, g_cue.size()));
}

// The wave, converted once to what the device takes.
bool loadCue(const char* path, const SDL_AudioSpec& device)
{
    SDL_AudioSpec wave;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path, &wave, &data, &length))
        return false;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, wave.format, wave.channels, wave.freq, device.format, device.channels,
                          device.freq) < 0) {
        SDL_FreeWAV(data);
        return false;
    }
    std::vector<Uint8> buffer(size_t(length) * size_t(cvt.len_mult));
    std::memcpy(buffer.data(), data, length);
    SDL_FreeWAV(data);
    cvt.buf = buffer.data();
    cvt.len = int(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0)
        return false;
    const size_t bytes = cvt.needed ? size_t(cvt.len_cvt) : length;
    g_cue.resize(bytes / sizeof(float));
    std::memcpy(g_cue.data(), buffer.data(), g_cue.size() * sizeof(float));
    return true;
}
} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2)
        return 2;
    const bool cueAtStart = argc > 2 && std::strcmp(argv[2], "--cue-at-start") == 0;
    const bool cueAfterWindow = argc > 2 && std::strcmp(argv[2], "--cue-after-window") == 0;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0)
        return 1;
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;
    want.callback = callback;
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0 || !loadCue(argv[1], have))
        return 1;
    if (cueAtStart)
        g_position.store(0);
    SDL_PauseAudioDevice(device, 0);
    SDL_Window* window = SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 400, 300, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    int colour = 0;
    if (cueAfterWindow) {
        SDL_SetRenderDrawColor(renderer, 89, 89, 171, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        g_position.store(0);
    }
    for (;;) {
        SDL_Event event;
        if (!SDL_WaitEvent(&event) || event.type == SDL_QUIT)
            break;
        const bool press = event.type == SDL_KEYDOWN && !event.key.repeat;
        if (press || (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED)) {
            if (press) {
                colour = (colour + 1) % 2;
                g_position.store(0);
            }
            SDL_SetRenderDrawColor(renderer, colour ? 89 : 205, colour ? 89 : 205, colour ? 171 : 205, 255);
            SDL_RenderClear(renderer);
            SDL_RenderPresent(renderer);
        }
    }
    SDL_CloseAudioDevice(device);
    SDL_Quit();
    return 0;
}
