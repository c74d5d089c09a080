/*
 * Generates shell-script fakes from a FakeBehaviour and gathers what each run recorded. script()
 * composes the script text. install() writes it beside its target and renames it into place, and
 * program, kokoro, piper and whisper use it to place fakes, along with placeholder model files
 * under the temporary HOME. Each run records into its own folder under calls: the folder is made
 * under a dot-prefixed draft name and renamed once name, arguments, working directory and
 * environment are written. calls() skips dot-prefixed folders, sorts the rest and reads them back.
 * The hold file made by the constructor blocks held fakes until release() deletes it.
 */
#include "fakes/fake_speech.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

namespace orvane::test {
namespace fs = std::filesystem;
namespace {

// The text as one single-quoted shell word.
std::string quoted(const std::string& text) {
    std::string out = "'";
    // Closes the quote, adds an escaped quote and reopens, so it's becomes 'it'\''s'; every other
    // character stays literal inside single quotes.
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file as bytes; a missing file leaves the stream failed and yields an empty
    // string, which calls() relies on for the optional stdin and child files.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string script(const std::string& name, const fs::path& log, const fs::path& hold, const FakeBehaviour& b) {
    std::ostringstream s;
    s << "#!/bin/sh\n"
      << "PATH=/usr/bin:/bin\n"
      // The call's record appears whole: written under a hidden name, then renamed.
      << "id=$(date +%s%N)-$$\n"
      << "draft=" << quoted(log.string()) << "/.$id\n"
      << "call=" << quoted(log.string()) << "/$id\n"
      << "mkdir \"$draft\"\n"
      << "printf '%s' " << quoted(name) << " > \"$draft/name\"\n"
      << "printf '%s\\0' \"$@\" > \"$draft/args\"\n"
      << "pwd -P | tr -d '\\n' > \"$draft/cwd\"\n"
      << "if [ \"${ESPEAK_DATA_PATH+set}\" = set ]; then printf '%s' \"$ESPEAK_DATA_PATH\" > \"$draft/espeak\"; fi\n";
    // The background sleep starts before the draft is renamed, so its pid is already in the record
    // when calls() first sees the call.
    if (b.leaves_child) s << "sleep 600 & echo $! > \"$draft/child\"\n";
    s << "mv \"$draft\" \"$call\"\n";
    // Input is captured after the rename, so a call can show up in calls() while its stdin is
    // still being read; only read_stdin fakes get a stdin file.
    if (b.read_stdin) s << "cat > \"$call/stdin\"\n";
    // With wav_last each pass overwrites out, leaving the final argument; otherwise take marks
    // that the previous argument matched wav_after, so for the arguments -w x.wav and wav_after
    // "-w", out ends as x.wav.
    if (!b.wav_after.empty() || b.wav_last) {
        s << "out=''; take=''\n"
          << "for a in \"$@\"; do\n";
        if (b.wav_last) s << "  out=\"$a\"\n";
        else s << "  if [ -n \"$take\" ]; then out=\"$a\"; take=''; fi\n"
               << "  [ \"$a\" = " << quoted(b.wav_after) << " ] && take=1\n";
        // head -c copies wav_bytes bytes from /dev/zero, so the file has the asked size and holds
        // only zeros.
        s << "done\n"
          << "head -c " << b.wav_bytes << " /dev/zero > \"$out\"\n";
    }
    // The transcript goes to the argument after -of with .txt added: -of /tmp/x writes /tmp/x.txt.
    if (b.transcript) {
        s << "base=''; take=''\n"
          << "for a in \"$@\"; do if [ -n \"$take\" ]; then base=\"$a\"; take=''; fi; [ \"$a\" = -of ] && take=1; done\n"
          << "printf '%s' " << quoted(*b.transcript) << " > \"$base.txt\"\n";
    }
    // A sleep_seconds of zero or less writes no sleep line at all.
    if (b.sleep_seconds > 0) s << "sleep " << b.sleep_seconds << "\n";
    // Gone with the test's folder too, so that a held fake never outlives the test.
    if (b.held) s << "while [ -e " << quoted(hold.string()) << " ]; do sleep 0.02; done\n";
    // done is touched only when the script gets this far, so a call killed earlier reads back as
    // finished false.
    s << "touch \"$call/done\"\n"
      << "exit " << b.exit_code << "\n";
    return s.str();
}

}  // namespace

FakeSpeech::FakeSpeech()
    : home_(dir_.path() / "home"),
      bin_(dir_.path() / "bin"),
      tmp_(dir_.path() / "tmp"),
      log_(dir_.path() / "calls"),
      hold_(dir_.path() / "hold"),
      home_env_("HOME", home_.string()),
      path_env_("PATH", bin_.string()),
      tmp_env_("TMPDIR", tmp_.string()) {
    // tts() and stt() lie under home_, and create_directories makes every missing parent, so the
    // order of this list does not matter.
    for (const fs::path& dir : {home_, bin_, tmp_, log_, tts(), stt()}) fs::create_directories(dir);
    // An empty file is enough: held scripts only test whether this path exists.
    std::ofstream(hold_) << "";
}

void FakeSpeech::release() { fs::remove(hold_); }

fs::path FakeSpeech::tts() const { return home_ / ".local/share/com.kelvaro.orvane/tts"; }
fs::path FakeSpeech::stt() const { return home_ / ".local/share/com.kelvaro.orvane/stt"; }

void FakeSpeech::install(const fs::path& path, const FakeBehaviour& behaviour) {
    fs::create_directories(path.parent_path());
    // Written aside and renamed over the old one: a running copy keeps its file, and no one executes
    // a file that is still open for writing.
    const fs::path draft = path.string() + ".draft";
    // The recorded name is the file name alone, so fakes of the same name in different folders
    // show the same program in calls().
    std::ofstream(draft) << script(path.filename().string(), log_, hold_, behaviour);
    fs::permissions(draft, fs::perms::owner_all);
    fs::rename(draft, path);
}

void FakeSpeech::program(const std::string& name, const FakeBehaviour& behaviour) { install(bin_ / name, behaviour); }

void FakeSpeech::kokoro(const FakeBehaviour& behaviour, const std::string& missing) {
    const fs::path folder = tts() / "kokoro";
    for (const char* part : {"checkpoints/kokoro-v1.0.onnx", "data/voices-v1.0.bin", "espeak-ng-data/phontab"}) {
        // part is compared with missing by contents; an empty missing, or "koko", keeps all three
        // data files.
        if (part == missing) continue;
        fs::create_directories((folder / part).parent_path());
        std::ofstream(folder / part) << "model data";
    }
    if (missing != "koko") install(folder / "koko", behaviour);
}

void FakeSpeech::piper(const FakeBehaviour& behaviour, const std::string& model) {
    install(tts() / "piper" / "piper", behaviour);
    // The model path is relative to tts(); an empty model installs the binary without any model
    // file.
    if (!model.empty()) std::ofstream(tts() / model) << "voice";
}

void FakeSpeech::whisper(const FakeBehaviour& behaviour) {
    install(stt() / "whisper-cli", behaviour);
    std::ofstream(stt() / "ggml-base.en.bin") << "model";
}

std::vector<FakeCall> FakeSpeech::calls() const {
    std::vector<fs::path> dirs;
    for (const auto& entry : fs::directory_iterator(log_))
        if (!entry.path().filename().string().starts_with('.')) dirs.push_back(entry.path());
    // Names begin with the start time in nanoseconds, so sorting them by name gives start order
    // while those numbers have equal width.
    std::sort(dirs.begin(), dirs.end());
    std::vector<FakeCall> calls;
    for (const fs::path& dir : dirs) {
        FakeCall call;
        call.program = slurp(dir / "name");
        const std::string args = slurp(dir / "args");
        // Each argument was written followed by a NUL, so splitting at every NUL recovers them
        // exactly, empty ones included.
        for (std::size_t from = 0, nul; (nul = args.find('\0', from)) != std::string::npos; from = nul + 1)
            call.args.push_back(args.substr(from, nul - from));
        call.cwd = slurp(dir / "cwd");
        if (fs::exists(dir / "espeak")) call.espeak_data_path = slurp(dir / "espeak");
        call.input = slurp(dir / "stdin");
        call.finished = fs::exists(dir / "done");
        const std::string id = dir.filename().string();  // "{nanoseconds}-{pid}"
        // The pid is the text after the first hyphen of the folder name.
        call.pid = std::stoi(id.substr(id.find('-') + 1));
        if (const std::string child = slurp(dir / "child"); !child.empty()) call.child = std::stoi(child);
        calls.push_back(std::move(call));
    }
    return calls;
}

std::vector<std::string> FakeSpeech::programs() const {
    std::vector<std::string> names;
    for (const FakeCall& call : calls()) names.push_back(call.program);
    return names;
}

bool FakeSpeech::wait_for(const std::string& program, std::size_t count, std::chrono::milliseconds timeout) const {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    do {
        const auto names = programs();
        // Counts started calls by name, finished or not; the do-while checks once even for a zero
        // timeout.
        if (std::size_t(std::count(names.begin(), names.end(), program)) >= count) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
}

}  // namespace orvane::test
