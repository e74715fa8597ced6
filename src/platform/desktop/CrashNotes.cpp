#include "platform/desktop/CrashNotes.h"

#include <execinfo.h>
#include <fcntl.h>

#include <array>
#include <atomic>
#include <csignal>

#include "engine/base/Log.h"
#include "engine/storage/FileDescriptor.h"

namespace Tessarune::Platform {
namespace {

struct FatalSignal {
    int number;
    std::string_view name;
    struct sigaction previous {};
};

constexpr int kDeepestTrace = 64;
// An exception in an update hook comes again every frame.
constexpr int kMostExceptionNotes = 10;

std::array<FatalSignal, 5> fatalSignals{
    {{SIGSEGV, "SIGSEGV"}, {SIGABRT, "SIGABRT"}, {SIGBUS, "SIGBUS"}, {SIGFPE, "SIGFPE"}, {SIGILL, "SIGILL"}}};
std::string notePath;
std::atomic<int> exceptionNotes = 0;
// The handler needs a stack of its own when the crash is a stack overflow.
std::array<char, 1 << 16> handlerStack;
stack_t previousStack;

// Runs inside a signal handler, where nothing may allocate or lock; Files::Write does both.
void WriteNote(std::string_view reason) {
    const FileDescriptor file(open(notePath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600));
    if (!file.IsOpen()) return;
    for (const std::string_view piece : {std::string_view("Fatal: "), reason, std::string_view("\n")}) {
        if (write(file.number(), piece.data(), piece.size()) < 0) return;
    }
    std::array<void*, kDeepestTrace> frames;
    backtrace_symbols_fd(frames.data(), backtrace(frames.data(), kDeepestTrace), file.number());
}

void OnFatalSignal(int number) {
    for (const FatalSignal& fatal : fatalSignals) {
        if (fatal.number != number) continue;
        WriteNote(fatal.name);
        sigaction(number, &fatal.previous, nullptr);
    }
    raise(number);
}

}  // namespace

CrashNotes::CrashNotes(const Path& file) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    notePath = file;
    exceptionNotes = 0;

    // The first backtrace loads a library, which a signal handler must not do.
    void* frame = nullptr;
    backtrace(&frame, 1);

    const stack_t stack{.ss_sp = handlerStack.data(), .ss_size = handlerStack.size()};
    sigaltstack(&stack, &previousStack);
    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    action.sa_flags = SA_ONSTACK;
    for (FatalSignal& fatal : fatalSignals) sigaction(fatal.number, &action, &fatal.previous);

    Log::SetUncaughtListener([](std::string_view line) {
        if (exceptionNotes++ < kMostExceptionNotes) WriteNote(line);
    });
}

CrashNotes::~CrashNotes() {
    Log::SetUncaughtListener({});
    for (const FatalSignal& fatal : fatalSignals) sigaction(fatal.number, &fatal.previous, nullptr);
    sigaltstack(&previousStack, nullptr);
}

}  // namespace Tessarune::Platform
