#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <fstream>
#include <future>
#include <optional>
#include <sstream>
#include <thread>

#include "fakes/fake_model_server.h"
#include "fakes/fake_speech.h"
#include "ai/model_client.h"
#include "commands/table.h"
#include "log_capture.h"
#include "platform/process.h"
#include "speech/recorder.h"
#include "speech/server.h"
#include "speech/speak.h"
#include "speech/text.h"
#include "support.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::FakeBehaviour;
using test::FakeCall;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(SpeechText, SpellsOutNotationAndDropsMarkup) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"2 + 2 = 4", "2 plus 2 equals 4"},
        {"3 x 4", "3 times 4"},
        {"3x4", "3x4"},
        {"x-axis", "x-axis"},
        {"a - b", "a minus b"},
        {"a-b", "a-b"},
        {"-5", "-5"},
        {"\\frac{1}{2}", "1 2"},
        {"6 \\times 7 \\div 2", "6 times 7 over 2"},
        {"\\sqrt{9}", "sqrt 9"},
        {"50%", "50 percent"},
        {"90°", "90 degrees"},
        {"x²", "x squared"},
        {"y³ − 1 ≈ 8 × 2 ÷ 4", "y cubed minus 1 approximately 8 times 2 over 4"},
        {"f(x)", "f x"},
        {"1/2", "1 over 2"},
        {"**", ""},
        {"##", ""},
        {"**Bold** and `code` and $math$ and snake_case", "Bold and code and math and snakecase"},
        {"[a]", "a"},
        {"Line one\nLine two", "Line one. Line two"},
        {"a\n\nb", "a. . b"},
        {"a\r\nb", "a . b"},
        {"  tab\there\u00a0nbsp\u3000wide  ", "tab here nbsp wide"},
    };
    for (const auto& [input, spoken] : cases) EXPECT_EQ(speech::speech_text(input), spoken) << input;
}

// What a command replies, once it does, wherever it runs.
class Pending {
public:
    Pending(Dispatcher& dispatcher, std::string_view name, Json args = Json::object()) {
        auto promise = std::make_shared<std::promise<Outcome>>();
        future_ = promise->get_future();
        EXPECT_TRUE(dispatcher.dispatch(name, std::move(args), [promise](Outcome o) { promise->set_value(o); }));
    }
    bool ready(std::chrono::milliseconds within) { return future_.wait_for(within) == std::future_status::ready; }
    Outcome get() { return future_.get(); }

private:
    std::future<Outcome> future_;
};

const FakeBehaviour kKoko{.wav_after = "--output", .wav_bytes = 2000};
const FakeBehaviour kPiper{.wav_after = "--output_file", .wav_bytes = 2000, .read_stdin = true};
const FakeBehaviour kQuick{};
const FakeBehaviour kFails{.exit_code = 1};
const FakeBehaviour kLong{.sleep_seconds = 30};
// Plays, or speaks, until stopped or until the test releases it.
const FakeBehaviour kHeld{.held = true};

const FakeCall* first_call(const std::vector<FakeCall>& calls, const std::string& program) {
    for (const FakeCall& call : calls)
        if (call.program == program) return &call;
    return nullptr;
}

// The folder a temporary file lives in must be a private one of ours, inside TMPDIR.
void expect_private_file(const fs::path& file, const fs::path& tmp) {
    EXPECT_EQ(file.parent_path().parent_path(), tmp);
    struct stat info{};
    ASSERT_EQ(::stat(file.parent_path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(info.st_uid, ::geteuid());
}

// WAV and transcript files anywhere under the folder.
std::size_t speech_files_under(const fs::path& dir) {
    std::size_t count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        count += entry.path().extension() == ".wav" || entry.path().extension() == ".txt";
    return count;
}

class SpeechTest : public ::testing::Test {
protected:
    test::FakeSpeech fakes;
    test::App app;
};

TEST_F(SpeechTest, KokoroSynthesisesAndPaplayPlaysBeforeTheReply) {
    fakes.kokoro(kKoko);
    fakes.program("paplay", {.sleep_seconds = 0.4});

    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(app.ok("speak_text", {{"text", "2 + 2 = 4"}}), nullptr);
    EXPECT_GE(std::chrono::steady_clock::now() - started, 400ms);

    const auto calls = fakes.calls();
    ASSERT_EQ(fakes.programs(), (std::vector<std::string>{"koko", "paplay"}));
    const FakeCall& koko = calls[0];
    ASSERT_EQ(koko.args.size(), 9u);
    const fs::path wav = koko.args[6];
    EXPECT_THAT(koko.args, ElementsAre("-s", "af_heart", "-p", "0.92", "text", "--output", wav.string(), "--",
                                       "2 plus 2 equals 4"));
    EXPECT_EQ(koko.cwd, (fakes.tts() / "kokoro").string());
    EXPECT_EQ(koko.espeak_data_path, (fakes.tts() / "kokoro").string());
    EXPECT_THAT(calls[1].args, ElementsAre(wav.string()));
    EXPECT_TRUE(calls[1].finished) << "the reply came before the player ended";
    expect_private_file(wav, fakes.tmp());
    EXPECT_EQ(wav.parent_path().filename(), "orvane-speech-" + std::to_string(::geteuid()));
    EXPECT_FALSE(fs::exists(wav));
}

TEST_F(SpeechTest, AFolderPlantedUnderTheTemporaryNameIsNotUsed) {
    for (const bool link : {true, false}) {
        test::FakeSpeech fresh;
        const fs::path stable = fresh.tmp() / ("orvane-speech-" + std::to_string(::geteuid()));
        if (link) {
            fs::create_directories(fresh.home() / "elsewhere");
            fs::permissions(fresh.home() / "elsewhere", fs::perms::owner_all);
            fs::create_directory_symlink(fresh.home() / "elsewhere", stable);
        } else {
            fs::create_directory(stable);
            fs::permissions(stable, fs::perms::all);
        }
        fresh.kokoro(kKoko);
        fresh.program("paplay", kLong);
        Pending speaking(app.dispatcher(), "speak_text", {{"text", "hello"}});
        ASSERT_TRUE(fresh.wait_for("paplay"));
        const fs::path wav = fresh.calls().back().args.at(0);
        EXPECT_NE(wav.parent_path(), stable);
        expect_private_file(wav, fresh.tmp());
        // Once the speech is over, the folder made for want of the usual one goes; the planted one stays.
        EXPECT_EQ(app.ok("stop_speaking"), nullptr);
        ASSERT_TRUE(speaking.ready(test::kWaitLimit));
        EXPECT_FALSE(fs::exists(wav.parent_path()));
        EXPECT_TRUE(fs::exists(stable));
    }
}

TEST_F(SpeechTest, EachFailedStageHandsOverToTheNext) {
    // Kokoro lacking any one file is not used: Piper gets the text on stdin.
    for (const std::string missing :
         {"koko", "checkpoints/kokoro-v1.0.onnx", "data/voices-v1.0.bin", "espeak-ng-data/phontab"}) {
        test::FakeSpeech fresh;
        fresh.kokoro(kKoko, missing);
        fresh.piper(kPiper);
        fresh.program("paplay", kQuick);
        EXPECT_EQ(app.ok("speak_text", {{"text", "x² = 9"}}), nullptr);
        const auto calls = fresh.calls();
        ASSERT_EQ(fresh.programs(), (std::vector<std::string>{"piper", "paplay"})) << missing;
        const std::string wav = calls[0].args.at(3);
        EXPECT_THAT(calls[0].args, ElementsAre("--model", (fresh.tts() / "voice.onnx").string(), "--output_file", wav));
        EXPECT_EQ(calls[0].input, "x squared equals 9");
        EXPECT_FALSE(calls[0].espeak_data_path.has_value());
        EXPECT_THAT(calls[1].args, ElementsAre(wav));
        EXPECT_FALSE(fs::exists(wav));
    }

    // Kokoro that exits with success but writes nothing counts as failed.
    {
        test::FakeSpeech fresh;
        fresh.kokoro(kQuick);
        fresh.piper(kPiper);
        fresh.program("paplay", kQuick);
        EXPECT_EQ(app.ok("speak_text", {{"text", "hello"}}), nullptr);
        EXPECT_EQ(fresh.programs(), (std::vector<std::string>{"koko", "piper", "paplay"}));
    }

    // paplay failing hands the same file to aplay -q, then ffplay.
    {
        test::FakeSpeech fresh;
        fresh.kokoro(kKoko);
        fresh.program("paplay", kFails);
        fresh.program("aplay", kFails);
        fresh.program("ffplay", kQuick);
        EXPECT_EQ(app.ok("speak_text", {{"text", "hello"}}), nullptr);
        const auto calls = fresh.calls();
        ASSERT_EQ(fresh.programs(), (std::vector<std::string>{"koko", "paplay", "aplay", "ffplay"}));
        const std::string wav = calls[0].args.at(6);
        EXPECT_THAT(calls[1].args, ElementsAre(wav));
        EXPECT_THAT(calls[2].args, ElementsAre("-q", wav));
        EXPECT_THAT(calls[3].args, ElementsAre("-nodisp", "-autoexit", "-loglevel", "quiet", wav));
    }

    // No player at all: both engines synthesise, both fail to play, spd-say speaks.
    {
        test::FakeSpeech fresh;
        fresh.kokoro(kKoko);
        fresh.piper(kPiper);
        fresh.program("spd-say", kQuick);
        EXPECT_EQ(app.ok("speak_text", {{"text", "Hello"}}), nullptr);
        const auto calls = fresh.calls();
        ASSERT_EQ(fresh.programs(), (std::vector<std::string>{"koko", "piper", "spd-say"}));
        EXPECT_THAT(calls[2].args, ElementsAre("-w", "-l", "en", "-r", "-10", "--", "Hello"));
        EXPECT_EQ(speech_files_under(fresh.tmp()), 0u);
    }
}

TEST_F(SpeechTest, OnlySpdSaysFailuresReachTheCaller) {
    fakes.kokoro(kFails);
    fakes.piper(kFails);
    EXPECT_EQ(app.err("speak_text", {{"text", "Hello"}}),
              "Speech engine unavailable (install speech-dispatcher / espeak-ng): No such file or directory");
    fakes.program("spd-say", kFails);
    EXPECT_EQ(app.err("speak_text", {{"text", "Hello"}}), "Speech engine returned an error.");
    EXPECT_EQ(fakes.programs(), (std::vector<std::string>{"koko", "piper", "koko", "piper", "spd-say"}));

    // Nothing to say starts nothing; a missing text is the argument error.
    for (const char* blank : {"", "   ", "**", "## `` $$"}) EXPECT_EQ(app.ok("speak_text", {{"text", blank}}), nullptr);
    EXPECT_EQ(fakes.calls().size(), 5u);
    EXPECT_EQ(app.err("speak_text"),
              "invalid args `text` for command `speak_text`: command speak_text missing required key text");
}

TEST_F(SpeechTest, PiperTakesTheFirstLowerCaseOnnxAndNeedsOne) {
    fakes.program("paplay", kQuick);
    fakes.program("spd-say", kQuick);
    fakes.piper(kPiper, "");
    std::ofstream(fakes.tts() / "VOICE.ONNX") << "x";
    std::ofstream(fakes.tts() / "voice.onnx.json") << "{}";
    EXPECT_EQ(app.ok("speak_text", {{"text", "a"}}), nullptr);
    EXPECT_EQ(fakes.programs(), (std::vector<std::string>{"spd-say"}));

    std::ofstream(fakes.tts() / "b.onnx") << "x";
    EXPECT_EQ(app.ok("speak_text", {{"text", "a"}}), nullptr);
    const auto calls = fakes.calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[1].program, "piper");
    EXPECT_EQ(calls[1].args.at(1), (fakes.tts() / "b.onnx").string());
}

TEST_F(SpeechTest, WithoutAnAbsoluteHomeOnlySpdSayIsTried) {
    // Engines installed under the fake home, which is also the working folder: a HOME that is empty or
    // relative would find them there, so that whoever can write to the working folder picks what runs.
    fakes.kokoro(kKoko);
    fakes.piper(kPiper);
    fakes.whisper(kQuick);
    fakes.program("pw-record", kQuick);
    fakes.program("spd-say", kQuick);
    const fs::path before = fs::current_path();
    fs::current_path(fakes.home().parent_path());
    const std::pair<const char*, std::optional<std::string>> homes[] = {
        {"unset", std::nullopt},
        {"empty, in the home", ""},
        {"relative", fakes.home().filename().string()},
    };
    for (const auto& [what, home] : homes) {
        SCOPED_TRACE(what);
        if (home && home->empty()) fs::current_path(fakes.home());
        test::ScopedEnv home_env("HOME", home);
        const std::size_t calls_before = fakes.calls().size();
        EXPECT_EQ(app.ok("speak_text", {{"text", "a"}}), nullptr);
        const auto programs = fakes.programs();
        EXPECT_EQ(std::vector<std::string>(programs.begin() + long(calls_before), programs.end()),
                  std::vector<std::string>{"spd-say"});
        EXPECT_EQ(app.ok("stt_available"), false);
        fs::current_path(fakes.home().parent_path());
    }
    fs::current_path(before);
}

TEST_F(SpeechTest, StopEndsThePlayerAndNothingFollows) {
    fakes.kokoro(kKoko);
    fakes.piper(kPiper);
    fakes.program("paplay", kLong);
    fakes.program("aplay", kQuick);
    fakes.program("spd-say", kQuick);

    Pending speaking(app.dispatcher(), "speak_text", {{"text", "a long story"}});
    ASSERT_TRUE(fakes.wait_for("paplay"));
    ASSERT_FALSE(speaking.ready(0ms));  // still playing: the reply waits for the player (see above)
    EXPECT_EQ(app.ok("stop_speaking"), nullptr);
    ASSERT_TRUE(speaking.ready(test::kWaitLimit));
    EXPECT_EQ(speaking.get().text, "null");

    const auto calls = fakes.calls();
    EXPECT_EQ(fakes.programs(), (std::vector<std::string>{"koko", "paplay", "spd-say"}));
    EXPECT_FALSE(calls[1].finished);
    EXPECT_THAT(calls[2].args, ElementsAre("-S"));

    // With nothing playing, stop still stops spd-say's own speech.
    EXPECT_EQ(app.ok("stop_speaking"), nullptr);
    EXPECT_THAT(fakes.calls().back().args, ElementsAre("-S"));
    // And a later speech is not affected by earlier stops.
    fakes.program("paplay", kQuick);
    EXPECT_EQ(app.ok("speak_text", {{"text", "again"}}), nullptr);
    EXPECT_EQ(fakes.programs().back(), "paplay");
}

TEST_F(SpeechTest, StopEndsSpdSayEvenWhenTheSpeechServerHangs) {
    // As a speech server without a sound device behaves: spd-say -w never ends, and neither does -S;
    // here neither ends before the test is over.
    fakes.program("spd-say", kHeld);
    Pending speaking(app.dispatcher(), "speak_text", {{"text", "hello"}});
    ASSERT_TRUE(fakes.wait_for("spd-say"));
    Pending stopping(app.dispatcher(), "stop_speaking");
    const bool stopped = stopping.ready(test::kWaitLimit);
    const bool ended = speaking.ready(test::kWaitLimit);
    fakes.release();
    ASSERT_TRUE(stopped) << "stop_speaking waited for spd-say -S to end";
    EXPECT_EQ(stopping.get().text, "null");
    ASSERT_TRUE(ended);
    EXPECT_EQ(speaking.get().text, "null");
    const auto calls = fakes.calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_FALSE(calls[0].finished);
    EXPECT_THAT(calls[1].args, ElementsAre("-S"));
}

TEST_F(SpeechTest, SpdSayThatNeverFinishesFailsAfterItsTime) {
    // A speech server without a sound device: spd-say -w never ends (here not before the test is over).
    // The narration waiting on it must, once a slow voice would have said the text. The server, which
    // would still speak the text over the voice that takes over, is told to stop before the reply.
    fakes.program("spd-say", kHeld);
    speech::set_spd_say_margin(200ms);
    const auto asked = std::chrono::steady_clock::now();
    Pending speaking(app.dispatcher(), "speak_text", {{"text", "Good day"}});
    const bool started = fakes.wait_for("spd-say");
    fakes.program("spd-say", kQuick);  // for the stop
    const bool ended = speaking.ready(test::kWaitLimit);
    const auto took = std::chrono::steady_clock::now() - asked;
    fakes.release();
    speech::set_spd_say_margin(10s);
    ASSERT_TRUE(started);
    ASSERT_TRUE(ended) << "the narration waited for spd-say to end";
    const Outcome outcome = speaking.get();
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.text, "Speech engine returned an error.");
    EXPECT_GE(took, 200ms + 8 * 150ms);
    const auto calls = fakes.calls();
    ASSERT_EQ(fakes.programs(), (std::vector<std::string>{"spd-say", "spd-say"})) << "the server was not told to stop";
    EXPECT_FALSE(calls[0].finished);
    EXPECT_THAT(calls[1].args, ElementsAre("-S"));
    EXPECT_TRUE(calls[1].finished);
}

// What /proc says of a process: its state and its process group; nothing once it is gone.
struct ProcState {
    char state;
    pid_t group;
};
std::optional<ProcState> proc_state(const fs::path& dir) {
    std::ifstream stat(dir / "stat");
    std::string line;
    if (!std::getline(stat, line) || line.rfind(") ") == std::string::npos) return std::nullopt;
    std::istringstream fields(line.substr(line.rfind(") ") + 2));
    ProcState found{};
    pid_t parent = 0;
    fields >> found.state >> parent >> found.group;
    return found;
}

// The processes of the group that have not ended (a zombie has).
std::vector<pid_t> live_members(pid_t group) {
    std::vector<pid_t> members;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        const auto found = proc_state(entry.path());
        if (found && found->group == group && found->state != 'Z') members.push_back(pid_t(std::stol(name)));
    }
    return members;
}

pid_t group_of(pid_t pid) { return ::getpgid(pid); }

// Waits until `settled` holds or the time has passed, by default the safety bound; whether it holds.
template <class Settled>
bool settles(Settled settled, std::chrono::milliseconds within = test::kWaitLimit) {
    for (const auto deadline = std::chrono::steady_clock::now() + within;
         !settled() && std::chrono::steady_clock::now() < deadline;)
        std::this_thread::sleep_for(10ms);
    return settled();
}

// Whether the process ends (a zombie has) within the time given.
bool ends(pid_t pid, std::chrono::milliseconds within = test::kWaitLimit) {
    return settles(
        [pid] {
            const auto found = proc_state("/proc/" + std::to_string(pid));
            return !found || found->state == 'Z';
        },
        within);
}

// The members of the group still running once it has emptied, or once the safety bound has passed.
std::vector<pid_t> members_left(pid_t group) {
    settles([group] { return live_members(group).empty(); });
    return live_members(group);
}

TEST(SpeechChildren, EndWithTheProgramEvenWhenItIsKilled) {
    // What speaks when the program is killed: each engine and player, as the command tool runs it from a
    // worker thread. spd-say's speech server lives outside the group and is told to stop.
    struct Case {
        const char* speaking;  // the fake that is still speaking when the program is killed
        void (*install)(test::FakeSpeech&);
    };
    const Case cases[] = {
        {"spd-say", [](test::FakeSpeech& f) { f.program("spd-say", kHeld); }},
        {"koko", [](test::FakeSpeech& f) { f.kokoro(kHeld); }},
        {"piper", [](test::FakeSpeech& f) { f.piper({.read_stdin = true, .held = true}); }},
        {"paplay", [](test::FakeSpeech& f) {
             f.kokoro(kKoko);
             f.program("paplay", kHeld);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speaking);
        test::FakeSpeech fakes;
        c.install(fakes);
        test::TempDir data;
        process::Child program = process::Child::spawn(
            {ORVANE_INVOKE, {"--data-dir", data.path().string(), "speak_text", R"({"text":"Good morning, class."})"}});
        ASSERT_TRUE(fakes.wait_for(c.speaking));
        const auto started = fakes.calls();
        const pid_t speaker = first_call(started, c.speaking)->pid;
        const pid_t group = group_of(speaker);
        ASSERT_GT(group, 0);
        EXPECT_NE(group, program.pid());  // a group of its own, which killing the program does not reach

        ::kill(program.pid(), SIGKILL);
        EXPECT_EQ(program.wait(), 128 + SIGKILL);
        EXPECT_EQ(members_left(group), std::vector<pid_t>{}) << "still running after the program was killed";
        const auto calls = fakes.calls();
        EXPECT_FALSE(first_call(calls, c.speaking)->finished);
        if (std::string(c.speaking) == "spd-say") {
            EXPECT_TRUE(fakes.wait_for("spd-say", 2));
            EXPECT_THAT(fakes.calls().back().args, ElementsAre("-S"));
        }
    }
}

TEST(SpeechChildren, EndWhenTheirGuardianIsKilledBeforeTheProgram) {
    // Part of the tree killed first: the guardian that would end the engine with the program (out of
    // memory, or a kill of every process named like the program, which the guardian is a copy of), then
    // the program itself. Nothing is left to end the engine but the engine's tie to its guardian.
    test::FakeSpeech fakes;
    fakes.program("spd-say", kHeld);
    test::TempDir data;
    process::Child program = process::Child::spawn(
        {ORVANE_INVOKE, {"--data-dir", data.path().string(), "speak_text", R"({"text":"Good morning, class."})"}});
    ASSERT_TRUE(fakes.wait_for("spd-say"));
    const pid_t speaker = first_call(fakes.calls(), "spd-say")->pid;
    const pid_t group = group_of(speaker);  // its guardian leads it
    ASSERT_GT(group, 0);
    ASSERT_NE(group, speaker);

    ::kill(group, SIGKILL);
    ::kill(program.pid(), SIGKILL);
    EXPECT_EQ(program.wait(), 128 + SIGKILL);
    EXPECT_EQ(members_left(group), std::vector<pid_t>{}) << "the engine runs on without its guardian";
    EXPECT_FALSE(first_call(fakes.calls(), "spd-say")->finished);
}

// Sends SIGKILL to every process of that name, as `killall -9 NAME` does: by the name the kernel keeps
// for each process.
void kill_by_name(const std::string& name) {
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string pid = entry.path().filename().string();
        if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
        std::string comm;
        std::getline(std::ifstream(entry.path() / "comm"), comm);
        if (comm == name) ::kill(pid_t(std::stol(pid)), SIGKILL);
    }
}

TEST(SpeechChildren, EndWhenTheProgramIsKilledByName) {
    // A window that hangs is killed by name, every process called like the program at once. The
    // guardians are not called so: they live on to end their engine's group, with what the engine started
    // in it, and to tell the speech server to stop.
    test::FakeSpeech fakes;
    fakes.program("spd-say", {.held = true, .leaves_child = true});
    test::TempDir data, bin;
    // The command tool under a name of this test's own, which no other program running beside it shares.
    const std::string name = "invoke-" + std::to_string(::getpid());
    fs::create_symlink(ORVANE_INVOKE, bin.path() / name);
    process::Child program = process::Child::spawn({(bin.path() / name).string(),
                                                    {"--data-dir", data.path().string(), "speak_text",
                                                     R"({"text":"Good morning, class."})"}});
    ASSERT_TRUE(fakes.wait_for("spd-say"));
    fakes.program("spd-say", kQuick);  // for the stop that follows
    const FakeCall speaker = *first_call(fakes.calls(), "spd-say");
    const pid_t group = group_of(speaker.pid);
    ASSERT_GT(speaker.child, 0);
    ASSERT_EQ(group_of(speaker.child), group);

    kill_by_name(name);
    EXPECT_EQ(program.wait(), 128 + SIGKILL);
    EXPECT_EQ(members_left(group), std::vector<pid_t>{}) << "still running after the program was killed by name";
    ASSERT_TRUE(fakes.wait_for("spd-say", 2)) << "the speech server was not told to stop";
    EXPECT_THAT(fakes.calls().back().args, ElementsAre("-S"));
}

TEST(SpeechChildren, WhatASpeechLeavesEndsWithItThoughTheProgramIsKilledBeforeWaiting) {
    // spd-say starts a process of its own and ends; the program is killed before it has waited for the
    // guardian (a hung window ended by a kill). The program is held stopped, so that it cannot wait,
    // until the guardian has ended; then it is killed.
    test::FakeSpeech fakes;
    fakes.program("spd-say", {.held = true, .leaves_child = true});
    test::TempDir data;
    process::Child program = process::Child::spawn(
        {ORVANE_INVOKE, {"--data-dir", data.path().string(), "speak_text", R"({"text":"Good morning, class."})"}});
    ASSERT_TRUE(fakes.wait_for("spd-say"));
    const FakeCall speaker = *first_call(fakes.calls(), "spd-say");
    const pid_t guardian = group_of(speaker.pid);
    ASSERT_GT(speaker.child, 0);
    ASSERT_EQ(group_of(speaker.child), guardian);

    ::kill(program.pid(), SIGSTOP);
    fakes.release();
    const bool guardian_ended = ends(guardian);
    const auto state = proc_state("/proc/" + std::to_string(guardian));
    ::kill(program.pid(), SIGKILL);
    EXPECT_EQ(program.wait(), 128 + SIGKILL);
    ASSERT_TRUE(guardian_ended);
    ASSERT_TRUE(state && state->state == 'Z') << "the guardian was waited for";
    const bool left_ended = ends(speaker.child);
    ::kill(speaker.child, SIGKILL);
    EXPECT_TRUE(left_ended) << "what spd-say left runs on";
}

TEST_F(SpeechTest, WhatSpdSayLeavesEndsButTheSpeechServerRunsOn) {
    // A speech program that starts a process of its own and ends without it: left in its group, that
    // process would run on for good. The speech server's own processes must not be in that group: it is
    // started first, in a group of its own, and still runs once the speech is over.
    fakes.program("speech-dispatcher", {.leaves_child = true});
    fakes.program("spd-say", {.leaves_child = true});
    EXPECT_EQ(app.ok("speak_text", {{"text", "Good morning"}}), nullptr);
    const auto calls = fakes.calls();
    ASSERT_EQ(fakes.programs(), (std::vector<std::string>{"speech-dispatcher", "spd-say"}));
    EXPECT_THAT(calls[0].args, ElementsAre("--spawn"));
    const pid_t server = calls[0].child, left = calls[1].child;
    ASSERT_GT(server, 0);
    ASSERT_GT(left, 0);
    EXPECT_TRUE(ends(left)) << "what spd-say started runs on";
    EXPECT_FALSE(ends(server, 0ms)) << "the speech server was ended with spd-say";
    ::kill(server, SIGKILL);
}

// Whether the process, a child of this test's program, has been reaped: no child has its id any more.
bool reaped(pid_t pid) {
    siginfo_t info{};
    return ::waitid(P_PID, id_t(pid), &info, WEXITED | WNOHANG | WNOWAIT) < 0 && errno == ECHILD;
}

TEST_F(SpeechTest, ASlowSpeechServerStartRunsOnAndIsWaitedForOnce) {
    // A cold start of the speech server may take longer than its time. What it started (the server's
    // output modules) must run on; the speeches that come while it runs start no other and wait for it
    // no longer than the first; once it ends it is reaped, and a later speech starts the server again.
    fakes.program("speech-dispatcher", {.held = true, .leaves_child = true});
    fakes.program("spd-say", kQuick);
    speech::set_server_start_limit(200ms);
    Pending first(app.dispatcher(), "speak_text", {{"text", "one"}});
    Pending second(app.dispatcher(), "speak_text", {{"text", "two"}});
    const bool both = first.ready(test::kWaitLimit) && second.ready(test::kWaitLimit);
    // A speech that waited for the start anew would not come back before the test is over.
    speech::set_server_start_limit(24h);
    Pending later(app.dispatcher(), "speak_text", {{"text", "three"}});
    const bool later_spoke = later.ready(test::kWaitLimit);
    speech::set_server_start_limit(10s);
    ASSERT_TRUE(both) << "the speeches waited for the start to end";
    ASSERT_TRUE(later_spoke) << "a later speech waited for the start again";
    EXPECT_EQ(first.get().text, "null");
    EXPECT_EQ(second.get().text, "null");
    EXPECT_EQ(later.get().text, "null");

    const auto calls = fakes.calls();
    EXPECT_EQ(fakes.programs(),
              (std::vector<std::string>{"speech-dispatcher", "spd-say", "spd-say", "spd-say"}));
    const FakeCall start = calls[0];
    EXPECT_THAT(start.args, ElementsAre("--spawn"));
    ASSERT_GT(start.child, 0);
    EXPECT_FALSE(ends(start.pid, 0ms)) << "the start was cut short";
    EXPECT_FALSE(ends(start.child, 0ms)) << "what the start began was ended";

    fakes.release();
    EXPECT_TRUE(settles([&] { return reaped(start.pid); })) << "the start's end was never waited for";
    EXPECT_EQ(app.ok("speak_text", {{"text", "four"}}), nullptr);
    const auto programs = fakes.programs();
    EXPECT_EQ(std::count(programs.begin(), programs.end(), "speech-dispatcher"), 2);
    for (const FakeCall& call : fakes.calls())
        if (call.program == "speech-dispatcher" && call.child > 0) ::kill(call.child, SIGKILL);
}

TEST_F(SpeechTest, StopEndsTheSpeechesWaitingForTheSpeechServersStart) {
    // The first speech of a run waits for the speech server's start. A stop meanwhile ends every speech
    // waiting for it at once, however long the start still takes, and none of them speaks afterwards; the
    // start itself runs on. A speech that begins after the stop waits for the start as before.
    fakes.program("speech-dispatcher", {.held = true});
    fakes.program("spd-say", kQuick);
    speech::set_server_start_limit(24h);
    Pending first(app.dispatcher(), "speak_text", {{"text", "one"}});
    ASSERT_TRUE(fakes.wait_for("speech-dispatcher"));
    Pending second(app.dispatcher(), "speak_text", {{"text", "two"}});
    EXPECT_EQ(app.ok("stop_speaking"), nullptr);
    const bool first_ended = first.ready(test::kWaitLimit);
    // The second may have begun before the stop or after it: either way it has not spoken yet.
    Pending third(app.dispatcher(), "speak_text", {{"text", "three"}});
    const std::vector<std::string> before_release = fakes.programs();
    const bool start_runs = !ends(fakes.calls()[0].pid, 0ms);
    fakes.release();
    speech::set_server_start_limit(10s);
    ASSERT_TRUE(first_ended) << "the speech waited for the start to end";
    EXPECT_EQ(first.get().text, "null");
    EXPECT_TRUE(start_runs) << "the start was cut short";
    EXPECT_EQ(before_release, (std::vector<std::string>{"speech-dispatcher", "spd-say"}));
    EXPECT_THAT(fakes.calls()[1].args, ElementsAre("-S"));

    ASSERT_TRUE(second.ready(test::kWaitLimit));
    ASSERT_TRUE(third.ready(test::kWaitLimit));
    EXPECT_EQ(third.get().text, "null");
    std::vector<std::string> spoken;
    for (const FakeCall& call : fakes.calls())
        if (call.program == "spd-say" && call.args.at(0) == "-w") spoken.push_back(call.args.back());
    EXPECT_EQ(std::count(spoken.begin(), spoken.end(), "one"), 0) << "a stopped speech spoke after the start";
    EXPECT_EQ(std::count(spoken.begin(), spoken.end(), "three"), 1);
}

TEST_F(SpeechTest, OverlappingSpeechUsesTwoFilesAndStaysStoppable) {
    fakes.kokoro(kKoko);
    fakes.program("paplay", {.sleep_seconds = 0.3});

    // The first call's player ends while the second one's still plays: stop must still reach the second.
    Pending first(app.dispatcher(), "speak_text", {{"text", "first"}});
    ASSERT_TRUE(fakes.wait_for("paplay", 1));
    fakes.program("paplay", kLong);
    Pending second(app.dispatcher(), "speak_text", {{"text", "second"}});
    ASSERT_TRUE(fakes.wait_for("paplay", 2));
    ASSERT_TRUE(first.ready(test::kWaitLimit));
    EXPECT_EQ(first.get().text, "null");
    ASSERT_FALSE(second.ready(0ms));  // its player runs on

    EXPECT_EQ(app.ok("stop_speaking"), nullptr);
    ASSERT_TRUE(second.ready(test::kWaitLimit));
    EXPECT_EQ(second.get().text, "null");

    const auto calls = fakes.calls();
    std::vector<std::string> wavs;
    for (const FakeCall& call : calls)
        if (call.program == "koko") wavs.push_back(call.args.at(6));
    ASSERT_EQ(wavs.size(), 2u);
    EXPECT_NE(wavs[0], wavs[1]);
    for (const auto& wav : wavs) EXPECT_FALSE(fs::exists(wav));
}

TEST_F(SpeechTest, StopReachesEveryPlayerThatIsPlaying) {
    fakes.kokoro(kKoko);
    fakes.program("paplay", kLong);
    Pending one(app.dispatcher(), "speak_text", {{"text", "one"}});
    Pending two(app.dispatcher(), "speak_text", {{"text", "two"}});
    ASSERT_TRUE(fakes.wait_for("paplay", 2));
    EXPECT_EQ(app.ok("stop_speaking"), nullptr);
    EXPECT_TRUE(one.ready(test::kWaitLimit));
    EXPECT_TRUE(two.ready(test::kWaitLimit));
}

TEST_F(SpeechTest, TextReachesEnginesAsOneArgumentUntouchedByAnyShell) {
    fakes.program("spd-say", kQuick);
    const std::string hostile = "-rf \"quoted\" 'single' $(touch pwned) `id`; echo hi\nnext line | cat > x";
    EXPECT_EQ(app.ok("speak_text", {{"text", hostile}}), nullptr);
    const std::string spoken = speech::speech_text(hostile);
    EXPECT_EQ(spoken, "-rf \"quoted\" 'single' touch pwned id; echo hi. next line | cat > x");
    EXPECT_THAT(fakes.calls().back().args, ElementsAre("-w", "-l", "en", "-r", "-10", "--", spoken));
    EXPECT_FALSE(fs::exists(fakes.calls().back().cwd + "/pwned"));

    fakes.piper(kPiper);
    fakes.program("paplay", kQuick);
    EXPECT_EQ(app.ok("speak_text", {{"text", hostile}}), nullptr);
    EXPECT_EQ(first_call(fakes.calls(), "piper")->input, spoken);

    // Kokoro takes it after "--", so that a text starting with a dash is never read as an option.
    fakes.kokoro(kKoko);
    EXPECT_EQ(app.ok("speak_text", {{"text", hostile}}), nullptr);
    const auto calls = fakes.calls();
    const FakeCall* koko = first_call(calls, "koko");
    ASSERT_NE(koko, nullptr);
    EXPECT_THAT(std::vector<std::string>(koko->args.end() - 2, koko->args.end()), ElementsAre("--", spoken));
}

TEST_F(SpeechTest, AMegabyteOfTextDoesNotBreakAnything) {
    std::string huge;
    while (huge.size() < (1 << 20)) huge += "The sum 2 + 2 = 4, and **x²** is (x times x).\n";
    const std::string spoken = speech::speech_text(huge);

    // Too long for one argument of spd-say: the system's reason comes back.
    fakes.program("spd-say", kQuick);
    EXPECT_EQ(app.err("speak_text", {{"text", huge}}),
              "Speech engine unavailable (install speech-dispatcher / espeak-ng): Argument list too long");

    // Kokoro cannot take it either; Piper reads it whole from stdin.
    fakes.kokoro(kKoko);
    fakes.piper(kPiper);
    fakes.program("paplay", kQuick);
    EXPECT_EQ(app.ok("speak_text", {{"text", huge}}), nullptr);
    EXPECT_EQ(fakes.programs(), (std::vector<std::string>{"piper", "paplay"}));
    EXPECT_EQ(first_call(fakes.calls(), "piper")->input, spoken);
}

TEST_F(SpeechTest, PiperThatStopsReadingEarlyFailsOverInsteadOfKillingTheProgram) {
    // A piper that exits at once never reads its input: the write breaks, and spd-say speaks instead.
    fakes.piper({.exit_code = 0});
    fakes.program("paplay", kQuick);
    fakes.program("spd-say", kQuick);
    EXPECT_EQ(app.ok("speak_text", {{"text", std::string(100000, 'a')}}), nullptr);
    EXPECT_EQ(fakes.programs().back(), "spd-say");
}

// Waits until the recorder has written this many bytes.
bool wait_for_size(const fs::path& file, std::size_t bytes) {
    const auto deadline = std::chrono::steady_clock::now() + test::kWaitLimit;
    std::error_code error;
    while (fs::file_size(file, error) != bytes || error) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

// Voice input, with the memory figure read from a file of the test's own.
class SpeechInputTest : public SpeechTest {
protected:
    void SetUp() override {
        set_meminfo("MemTotal:       16000000 kB\nMemAvailable:   12000000 kB\n");
        speech::set_meminfo_path(meminfo_);
    }
    void TearDown() override { speech::set_meminfo_path("/proc/meminfo"); }

    void set_meminfo(const std::string& text) { std::ofstream(meminfo_) << text; }

    // whisper-cli writing `transcript` (or nothing) and exiting with `status`; arecord writing `bytes`.
    void install(std::size_t bytes, std::optional<std::string> transcript, int status = 0) {
        fakes.whisper({.exit_code = status, .transcript = std::move(transcript)});
        fakes.program("arecord", {.sleep_seconds = 30, .wav_last = true, .wav_bytes = bytes});
    }

    // Starts recording and waits until the recorder has written its bytes.
    void record(std::size_t bytes) {
        EXPECT_EQ(app.ok("stt_start"), nullptr);
        ASSERT_TRUE(fakes.wait_for("arecord"));
        ASSERT_TRUE(wait_for_size(fakes.calls()[0].args.back(), bytes));
    }

    std::vector<std::string> log_lines() {
        std::vector<std::string> lines;
        std::ifstream log(fakes.stt() / "failed_transcriptions.log");
        for (std::string line; std::getline(log, line);) lines.push_back(line);
        return lines;
    }

    fs::path meminfo_ = fakes.home() / "meminfo";
};

TEST_F(SpeechInputTest, RecordsThenTranscribesIntoOneLine) {
    install(8000, "  Hello \n world ");
    record(8000);
    EXPECT_EQ(app.err("stt_start"), "Already recording.");

    EXPECT_EQ(app.ok("stt_stop"), "Hello world");
    const auto calls = fakes.calls();
    ASSERT_EQ(fakes.programs(), (std::vector<std::string>{"arecord", "whisper-cli"}));
    const fs::path wav = calls[0].args.back();
    EXPECT_THAT(calls[0].args,
                ElementsAre("-q", "-f", "S16_LE", "-r", "16000", "-c", "1", "-d", "31", wav.string()));
    EXPECT_FALSE(calls[0].finished) << "the recorder was not stopped";
    expect_private_file(wav, fakes.tmp());
    const fs::path base = fs::path(wav).replace_extension();
    EXPECT_THAT(calls[1].args, ElementsAre("-m", (fakes.stt() / "ggml-base.en.bin").string(), "-f", wav.string(), "-l",
                                           "en", "--no-prints", "-otxt", "-of", base.string()));
    EXPECT_FALSE(fs::exists(wav));
    EXPECT_FALSE(fs::exists(fs::path(base).replace_extension(".txt")));
    EXPECT_FALSE(fs::exists(fakes.stt() / "failed"));

    EXPECT_EQ(app.err("stt_stop"), "Not recording.");
    EXPECT_EQ(app.ok("stt_cancel"), nullptr);
}

TEST_F(SpeechInputTest, EachFailureOfStopHasItsSentence) {
    struct Case {
        std::size_t bytes;
        std::optional<std::string> transcript;
        int status;
        const char* error;
        const char* logged;  // reason word of the log line, if any
    };
    const Case cases[] = {
        {7999, "Hello", 0, "I didn't catch that — hold the mic a little longer.", nullptr},
        {8000, "Hello", 1, "Transcription failed — please type the question instead.", "whisper_exit_error"},
        {8000, std::nullopt, 0, "I couldn't make out any words — please try again or type it.", "empty_transcription"},
        {8000, " \n\t ", 0, "I couldn't make out any words — please try again or type it.", "empty_transcription"},
        {8000, "\xff\xfe bad", 0, "I couldn't make out any words — please try again or type it.", "empty_transcription"},
    };
    for (const Case& c : cases) {
        test::FakeSpeech fresh;
        fresh.whisper({.exit_code = c.status, .transcript = c.transcript});
        fresh.program("arecord", {.sleep_seconds = 30, .wav_last = true, .wav_bytes = c.bytes});
        EXPECT_EQ(app.ok("stt_start"), nullptr);
        ASSERT_TRUE(fresh.wait_for("arecord"));
        ASSERT_TRUE(wait_for_size(fresh.calls()[0].args.back(), c.bytes));
        EXPECT_EQ(app.err("stt_stop"), c.error) << c.error;

        const fs::path wav = fresh.calls()[0].args.back();
        EXPECT_FALSE(fs::exists(wav));
        EXPECT_FALSE(fs::exists(fs::path(wav).replace_extension(".txt")));
        std::ifstream log(fresh.stt() / "failed_transcriptions.log");
        std::string line;
        if (c.logged == nullptr) {
            EXPECT_FALSE(std::getline(log, line)) << line;
            continue;
        }
        ASSERT_TRUE(std::getline(log, line));
        const auto tab = line.find('\t'), second = line.find('\t', tab + 1);
        const std::string seconds = line.substr(0, tab);
        EXPECT_EQ(line.substr(tab + 1, second - tab - 1), c.logged);
        const fs::path copy = line.substr(second + 1);
        EXPECT_EQ(copy, fresh.stt() / "failed" / (seconds + ".wav"));
        EXPECT_EQ(fs::file_size(copy), c.bytes);
        EXPECT_FALSE(std::getline(log, line));
    }
}

TEST_F(SpeechInputTest, StartChecksInstallationMemoryAndRecorderInThatOrder) {
    EXPECT_EQ(app.err("stt_start"),
              "Voice input is not installed on this machine (run scripts/setup_voice.sh --with-whisper).");
    fakes.install(fakes.stt() / "whisper-cli", kQuick);  // no model yet
    EXPECT_EQ(app.err("stt_start"),
              "Voice input is not installed on this machine (run scripts/setup_voice.sh --with-whisper).");
    fakes.whisper(kQuick);
    EXPECT_EQ(app.err("stt_start"), "No microphone recorder found (need arecord, pw-record or parecord).");
    EXPECT_EQ(app.err("stt_stop"), "Not recording.");
    EXPECT_EQ(speech_files_under(fakes.tmp()), 0u) << "a file was left behind";

    // Recorders in their order of preference, the file always last.
    fakes.program("parecord", kLong);
    EXPECT_EQ(app.ok("stt_start"), nullptr);
    ASSERT_TRUE(fakes.wait_for("parecord"));
    EXPECT_EQ(app.ok("stt_cancel"), nullptr);
    fakes.program("pw-record", kLong);
    EXPECT_EQ(app.ok("stt_start"), nullptr);
    ASSERT_TRUE(fakes.wait_for("pw-record"));
    EXPECT_EQ(app.ok("stt_cancel"), nullptr);
    const auto calls = fakes.calls();
    ASSERT_EQ(fakes.programs(), (std::vector<std::string>{"parecord", "pw-record"}));
    EXPECT_THAT(calls[0].args,
                ElementsAre("--format=s16le", "--rate=16000", "--channels=1", calls[0].args.back()));
    EXPECT_THAT(calls[1].args,
                ElementsAre("--rate", "16000", "--channels", "1", "--format", "s16", calls[1].args.back()));
    for (const FakeCall& call : calls) {
        EXPECT_FALSE(call.finished);
        EXPECT_FALSE(fs::exists(call.args.back())) << "cancel keeps no recording";
    }
}

TEST_F(SpeechInputTest, StartStopsSpeechFirst) {
    install(8000, "hi");
    fakes.kokoro(kKoko);
    fakes.program("paplay", kLong);
    Pending speaking(app.dispatcher(), "speak_text", {{"text", "a long story"}});
    ASSERT_TRUE(fakes.wait_for("paplay"));
    EXPECT_EQ(app.ok("stt_start"), nullptr);
    EXPECT_TRUE(speaking.ready(test::kWaitLimit));
    EXPECT_EQ(app.ok("stt_cancel"), nullptr);
}

TEST_F(SpeechInputTest, MemoryCheckReadsMemAvailable) {
    const std::string low = "Not enough free memory for voice input right now — please type instead.";
    struct Case {
        const char* meminfo;
        bool enough;
    };
    const Case cases[] = {
        {"MemTotal: 8000000 kB\nMemAvailable:    6291456 kB\n", true},  // 6.0 GiB exactly
        {"MemAvailable:    6186598 kB\r\n", false},                     // 5.9 GiB
        {"MemAvailable: 0 kB", false},
        {"MemTotal: 8000000 kB\nMemFree: 10 kB\n", true},  // no such line
        {"MemAvailable: lots kB\n", true},                 // unreadable figure
        {"MemAvailable:\n", true},
        {"", true},
    };
    install(8000, "hi");
    for (const Case& c : cases) {
        set_meminfo(c.meminfo);
        EXPECT_EQ(app.ok("stt_available"), c.enough) << c.meminfo;
        if (c.enough) {
            EXPECT_EQ(app.ok("stt_start"), nullptr) << c.meminfo;
            EXPECT_EQ(app.ok("stt_cancel"), nullptr);
        } else {
            EXPECT_EQ(app.err("stt_start"), low) << c.meminfo;
        }
    }
    speech::set_meminfo_path(fakes.tmp() / "missing");
    EXPECT_EQ(app.ok("stt_available"), true);
    EXPECT_DOUBLE_EQ(speech::memory_gb_from_meminfo("MemAvailable: 1048576 kB"), 1.0);
    EXPECT_DOUBLE_EQ(speech::memory_gb_from_meminfo("MemAvailable: x"), std::numeric_limits<double>::max() / 1024 / 1024);
}

TEST_F(SpeechInputTest, FailedRecordingsKeepOnlyTheNewestTwenty) {
    fs::create_directories(fakes.stt() / "failed");
    for (int i = 0; i < 25; ++i) std::ofstream(fakes.stt() / "failed" / (std::to_string(1000 + i) + ".wav")) << "old";
    std::ofstream(fakes.stt() / "failed" / "notes.txt") << "not a recording";
    install(9000, "hi", 1);
    record(9000);
    EXPECT_EQ(app.err("stt_stop"), "Transcription failed — please type the question instead.");

    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(fakes.stt() / "failed")) kept.push_back(entry.path().filename());
    std::sort(kept.begin(), kept.end());
    ASSERT_EQ(kept.size(), 21u);
    EXPECT_EQ(kept.front(), "1006.wav");  // the six oldest went
    EXPECT_EQ(kept[18], "1024.wav");
    EXPECT_EQ(kept[20], "notes.txt");
    EXPECT_EQ(fs::file_size(fakes.stt() / "failed" / kept[19]), 9000u);  // the new copy
}

TEST_F(SpeechInputTest, AvailabilityAnswersTrueOrFalse) {
    EXPECT_EQ(app.ok("stt_available"), false);  // nothing installed
    fakes.whisper(kQuick);
    EXPECT_EQ(app.ok("stt_available"), false);  // no recorder on PATH
    fakes.program("pw-record", kQuick);
    EXPECT_EQ(app.ok("stt_available"), true);
    EXPECT_TRUE(fakes.calls().empty()) << "the check started a recorder";

    EXPECT_EQ(app.ok("tts_available"), false);  // no engine, no spd-say
    fakes.program("spd-say", kFails);
    EXPECT_EQ(app.ok("tts_available"), false);
    fakes.piper(kQuick, "");  // a Piper without a model does not count
    EXPECT_EQ(app.ok("tts_available"), false);
    EXPECT_THAT(fakes.calls().back().args, ElementsAre("--version"));
    fakes.program("spd-say", kQuick);
    EXPECT_EQ(app.ok("tts_available"), true);
    fakes.program("spd-say", kFails);
    fakes.kokoro(kQuick);
    EXPECT_EQ(app.ok("tts_available"), true);
}

TEST_F(SpeechTest, SettingsReadWithDefaultsAndWriteAllFour) {
    EXPECT_EQ(to_compact(app.ok("get_tts_settings")),
              R"({"voice":"Ezinne","speed":"1.0","azure_key":"","azure_region":"westeurope"})");

    EXPECT_EQ(app.err("save_tts_settings", {{"voice", "Ada"}, {"speed", "fast"}, {"azureKey", "k"}}),
              "invalid args `azureRegion` for command `save_tts_settings`: command save_tts_settings missing "
              "required key azureRegion");
    EXPECT_EQ(app.ok("get_tts_settings")["voice"], "Ezinne");

    test::LogCapture log;
    const std::string key = "secret-azure-key-0123";
    EXPECT_EQ(app.ok("save_tts_settings",
                     {{"voice", "Ada"}, {"speed", "fast"}, {"azureKey", key}, {"azureRegion", "northeurope"}}),
              nullptr);
    EXPECT_EQ(to_compact(app.ok("get_tts_settings")),
              R"({"voice":"Ada","speed":"fast","azure_key":"secret-azure-key-0123","azure_region":"northeurope"})");
    EXPECT_EQ(app.ok("save_tts_settings", {{"voice", ""}, {"speed", "1.0"}, {"azureKey", ""}, {"azureRegion", ""}}),
              nullptr);
    EXPECT_EQ(to_compact(app.ok("get_tts_settings")),
              R"({"voice":"","speed":"1.0","azure_key":"","azure_region":""})");
    for (const std::string& line : log.messages()) EXPECT_EQ(line.find(key), std::string::npos) << line;

    app.db().with([](Db& db) { db.execute("DELETE FROM settings WHERE key LIKE '%tts%'"); });
    EXPECT_EQ(to_compact(app.ok("get_tts_settings")),
              R"({"voice":"Ezinne","speed":"1.0","azure_key":"","azure_region":"westeurope"})");
}

// A model call through the real client, answered once the test lets the fake server reply.
Json slow_model_call(const Args&) { return chat("qwen2.5:7b-instruct", "system", "user", 16); }

TEST(SpeechWorkers, StopAnswersWhileSpeechAndAModelCallHoldEveryWorker) {
    test::FakeSpeech fakes;
    fakes.kokoro(kKoko);
    fakes.program("paplay", kHeld);
    test::FakeModelServer server;
    test::ModelServerAddress address(server.base_url());
    server.set_chat_default(test::FakeReply::chat("slow answer").held());

    std::vector<Command> table(command_table().begin(), command_table().end());
    table.push_back({"slow_model_call", Kind::Async, {}, PlainHandler(slow_model_call)});
    test::TempDir dir;
    DbState db(open_database(dir.path()));
    WorkerPool pool(2);
    Dispatcher dispatcher(table, &db, pool);

    Pending speaking(dispatcher, "speak_text", {{"text", "a long story"}});
    Pending thinking(dispatcher, "slow_model_call");
    ASSERT_TRUE(fakes.wait_for("paplay"));
    ASSERT_TRUE(server.wait_for_requests(1));
    ASSERT_EQ(server.chat_bodies().size(), 1u);
    ASSERT_FALSE(speaking.ready(0ms));
    ASSERT_FALSE(thinking.ready(0ms));

    // Neither worker comes free before the test lets the player and the model reply go.
    Pending stopping(dispatcher, "stop_speaking");
    const bool stopped = stopping.ready(test::kWaitLimit);
    server.release_held();
    fakes.release();
    ASSERT_TRUE(stopped) << "stop_speaking waited for a worker";
    EXPECT_EQ(stopping.get().text, "null");
    ASSERT_TRUE(speaking.ready(test::kWaitLimit));
    EXPECT_EQ(speaking.get().text, "null");
    ASSERT_TRUE(thinking.ready(test::kWaitLimit));
    EXPECT_EQ(thinking.get().text, "\"slow answer\"");
    EXPECT_EQ(pool.size(), 3u);
}

}  // namespace
}  // namespace orvane
