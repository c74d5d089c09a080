/*
 * Records the user's voice and turns it into text with the local Whisper engine. start_recording
 * spawns the first recorder found on PATH into a fresh WAV file and parks the child and file in a
 * guarded process-wide slot. stop_recording or cancel_recording takes them out again, so a stop
 * needs an earlier start, and of two racing stops only one gets the recording. stop_recording ends
 * the recorder, rejects short files, runs whisper-cli to write a text file beside the WAV, and
 * returns its words with white space collapsed. A failed transcription keeps a copy of its audio
 * under stt/failed, with a line in a log.
 */
#include "speech/recorder.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <fstream>
#include <limits>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/guarded.h"
#include "platform/test_hook.h"
#include "platform/text.h"
#include "speech/engines.h"
#include "speech/player.h"
#include "speech/temp_files.h"
#include "speech/text.h"

namespace orvane::speech {
namespace fs = std::filesystem;
namespace {

constexpr const char* kNotInstalled =
    "Voice input is not installed on this machine (run scripts/setup_voice.sh --with-whisper).";
constexpr const char* kLowMemory = "Not enough free memory for voice input right now — please type instead.";
constexpr const char* kAlreadyRecording = "Already recording.";
constexpr const char* kNoRecorder = "No microphone recorder found (need arecord, pw-record or parecord).";
// The {} in this and kWhisperNoStart is replaced through text::fill by the system or process error
// text.
constexpr const char* kCannotRecord = "Could not start recording: {}";
constexpr const char* kNotRecording = "Not recording.";
constexpr const char* kTooShort = "I didn't catch that — hold the mic a little longer.";
constexpr const char* kNotInstalledNow = "Voice input is not installed.";
constexpr const char* kWhisperNoStart = "Whisper failed to start: {}";
constexpr const char* kTranscriptionFailed = "Transcription failed — please type the question instead.";
constexpr const char* kNoWords = "I couldn't make out any words — please try again or type it.";

// A recording shorter than this (about a quarter of a second of 16 kHz 16-bit mono) is not transcribed.
constexpr std::uintmax_t kMinRecordingBytes = 8000;
// A recorder that ignores SIGTERM this long is killed.
constexpr std::chrono::seconds kRecorderGrace{5};

struct Recorder {
    const char* program;
    std::vector<std::string> args;  // before the file
};

// Tried in this order. All three record 16 kHz mono 16-bit audio, which kMinRecordingBytes
// assumes, and arecord's -d 31 ends its own recording after 31 seconds.
const Recorder kRecorders[] = {
    {"arecord", {"-q", "-f", "S16_LE", "-r", "16000", "-c", "1", "-d", "31"}},
    {"pw-record", {"--rate", "16000", "--channels", "1", "--format", "s16"}},
    {"parecord", {"--format=s16le", "--rate=16000", "--channels=1"}},
};

struct Recording {
    process::Child recorder;
    fs::path wav;
};

// The recording in progress. Work on it that fails unexpectedly (anything but a message for the user)
// marks the slot broken for the rest of the run, as it does the database.
using RecordingSlot = Guarded<std::optional<Recording>>;

RecordingSlot& recording_slot() {
    static RecordingSlot instance;
    return instance;
}

// Tests can point this elsewhere through set_meminfo_path.
TestHook<fs::path> g_meminfo_path{"/proc/meminfo"};

std::mutex g_failed_mutex;  // one failed transcription logged at a time

// Ends the recorder as `kill PID` would, and gives back its file.
fs::path stop_recorder(Recording recording) {
    // The recorder gets kRecorderGrace to end after terminate, is killed if it has not, and is
    // always reaped; the file is handed back whatever the recorder did.
    recording.recorder.terminate();
    if (!recording.recorder.wait_for_exit(kRecorderGrace)) recording.recorder.kill();
    recording.recorder.wait();
    return std::move(recording.wav);
}

std::optional<Recording> take_recording() {
    // Emptying the slot under its guard means that, of a stop and a cancel racing, exactly one
    // receives the recording.
    return recording_slot().with([](std::optional<Recording>& slot) { return std::exchange(slot, std::nullopt); });
}

// Deletes the recording when the stop is over, whatever its end (a failed one is copied aside first).
class RecordingFile {
public:
    explicit RecordingFile(fs::path path) : path_(std::move(path)) {}
    // Deleting here means every way out of stop_recording, thrown messages included, removes the
    // WAV; log_failed_transcription copies it before that.
    ~RecordingFile() { remove_quietly(path_); }
    RecordingFile(const RecordingFile&) = delete;
    RecordingFile& operator=(const RecordingFile&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Deletes the oldest copies ("{seconds}.wav") beyond the newest kKeptFailedRecordings.
void prune_failed_recordings(const fs::path& folder) {
    // Only files named as a whole decimal number plus .wav count: 1700.wav does, while 1700a.wav
    // or +1700.wav do not. They are sorted newest first by that number, and everything past the
    // first kKeptFailedRecordings is deleted.
    std::vector<std::pair<unsigned long long, fs::path>> copies;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const fs::path& path = it->path();
        const std::string stem = path.stem().string();
        unsigned long long seconds = 0;
        const auto [rest, parsed] = std::from_chars(stem.data(), stem.data() + stem.size(), seconds);
        if (path.extension() == ".wav" && parsed == std::errc() && rest == stem.data() + stem.size())
            copies.emplace_back(seconds, path);
    }
    if (copies.size() <= kKeptFailedRecordings) return;
    std::sort(copies.begin(), copies.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (auto it = copies.begin() + kKeptFailedRecordings; it != copies.end(); ++it) remove_quietly(it->second);
}

}  // namespace

// The file path goes last, after the program's fixed arguments. Nothing is returned when none of
// the three programs is on PATH.
std::optional<process::Invocation> recorder_command(const fs::path& wav) {
    for (const Recorder& recorder : kRecorders) {
        if (!process::find_on_path(recorder.program)) continue;
        process::Invocation invocation{.program = recorder.program, .args = recorder.args,
                                       .lifetime = process::Lifetime::EndsWithProgram};
        invocation.args.push_back(wav.string());
        return invocation;
    }
    return std::nullopt;
}

double memory_gb_from_meminfo(const std::optional<std::string>& meminfo) {
    constexpr double kPlenty = std::numeric_limits<double>::max();
    // An unreadable file, a missing MemAvailable line, or a value that does not parse all count as
    // plenty of memory, so the check never blocks voice input for lack of data.
    if (!meminfo) return kPlenty;
    std::string_view rest(*meminfo);
    constexpr std::string_view kKey = "MemAvailable:";
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        // Lines ending in CRLF are accepted too.
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (!line.starts_with(kKey)) continue;

        const std::string words = collapse_white_space(line.substr(kKey.size()));
        std::string_view number = std::string_view(words).substr(0, words.find(' '));
        if (number.starts_with('+')) number.remove_prefix(1);
        double kib = 0;
        const auto [stop, parsed] = std::from_chars(number.data(), number.data() + number.size(), kib);
        if (number.empty() || parsed != std::errc() || stop != number.data() + number.size())
            return kPlenty / 1024 / 1024;
        // The value is in kiB: "MemAvailable:  2097152 kB" gives 2097152 / 1024 / 1024 = 2.0 GB.
        return kib / 1024 / 1024;
    }
    return kPlenty;
}

double available_memory_gb() {
    return memory_gb_from_meminfo(files::read_or_none(g_meminfo_path.get()));
}

void set_meminfo_path(fs::path path) { g_meminfo_path.set(std::move(path)); }

void start_recording() {
    if (!find_whisper()) throw CommandError(kNotInstalled);
    if (available_memory_gb() < kVoiceInputMemoryGb) throw CommandError(kLowMemory);
    // Any speech playing is stopped before the microphone opens.
    stop_speech();
    // The check, the new file and the spawn all happen under the slot's guard, so two concurrent
    // starts cannot both spawn a recorder. Whenever no recorder is left running, the fresh WAV is
    // removed again.
    recording_slot().with([](std::optional<Recording>& slot) {
        if (slot) throw CommandError(kAlreadyRecording);
        fs::path wav;
        try {
            wav = new_wav_file("stt");
        } catch (const std::system_error& e) {
            throw CommandError(text::fill(kCannotRecord, {e.code().message()}));
        }
        const auto recorder = recorder_command(wav);
        if (!recorder) {
            remove_quietly(wav);
            throw CommandError(kNoRecorder);
        }
        try {
            slot.emplace(Recording{process::Child::spawn(*recorder), wav});
        } catch (const process::Error& e) {
            remove_quietly(wav);
            throw CommandError(text::fill(kCannotRecord, {e.what()}));
        }
    });
}

std::string stop_recording() {
    std::optional<Recording> recording = take_recording();
    if (!recording) throw CommandError(kNotRecording);
    const RecordingFile wav(stop_recorder(std::move(*recording)));

    std::error_code error;
    const auto size = fs::file_size(wav.path(), error);
    // At 8000 bytes, a quarter second is the shortest accepted recording; a 0.2 s one holds about
    // 6400 bytes and is refused. A size that cannot be read is treated the same way.
    if (error || size < kMinRecordingBytes) throw CommandError(kTooShort);

    const auto whisper = find_whisper();
    // Whisper is looked up again, since it may have gone since the start.
    if (!whisper) throw CommandError(kNotInstalledNow);
    // For a.wav, base is a and the transcript is read from a.txt.
    const fs::path base = fs::path(wav.path()).replace_extension();
    const fs::path transcript = fs::path(base).replace_extension(".txt");
    int status = 0;
    try {
        // The call waits for Whisper to end, with no time limit.
        status = process::Child::spawn({.program = whisper->program.string(),
                                        .args = {"-m", whisper->model.string(), "-f", wav.path().string(), "-l",
                                                 "en", "--no-prints", "-otxt", "-of", base.string()},
                                        .lifetime = process::Lifetime::EndsWithProgram})
                     .wait();
    } catch (const process::Error& e) {
        throw CommandError(text::fill(kWhisperNoStart, {e.what()}));
    }
    if (status != 0) {
        log_failed_transcription(wav.path(), "whisper_exit_error");
        remove_quietly(transcript);
        throw CommandError(kTranscriptionFailed);
    }

    std::string words;
    // A missing transcript or one that is not valid UTF-8 leaves the words empty and is logged as
    // empty_transcription.
    if (const auto text = files::read_or_none(transcript); text && text::is_valid_utf8(*text)) words = collapse_white_space(*text);
    remove_quietly(transcript);
    if (words.empty()) {
        log_failed_transcription(wav.path(), "empty_transcription");
        throw CommandError(kNoWords);
    }
    return words;
}

void cancel_recording() {
    // No recording is not an error here: the recorder is stopped and its file removed, with
    // nothing transcribed.
    if (std::optional<Recording> recording = take_recording()) remove_quietly(stop_recorder(std::move(*recording)));
}

void log_failed_transcription(const fs::path& wav, std::string_view reason) {
    const auto stt = stt_dir();
    if (!stt) return;
    // The lock keeps copying, pruning and the log line of one failure from interleaving with
    // another's.
    std::lock_guard lock(g_failed_mutex);
    const fs::path folder = *stt / "failed";
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
    // The copy is named by whole seconds, clamped at zero, so two failures in the same second
    // share one name and the later overwrites the earlier.
    const long long seconds = std::max<long long>(0, std::chrono::floor<std::chrono::seconds>(since_epoch).count());
    const fs::path copy = folder / (std::to_string(seconds) + ".wav");
    // Failures to create the folder or copy the file are ignored; the log line is still written.
    fs::copy_file(wav, copy, fs::copy_options::overwrite_existing, ignored);
    prune_failed_recordings(folder);

    std::ofstream log(*stt / "failed_transcriptions.log", std::ios::app | std::ios::binary);
    if (!log) return;
    // One tab-separated line per failure: seconds, reason, path of the copy.
    log << seconds << '\t' << reason << '\t' << copy.string() << '\n';
}

}  // namespace orvane::speech
