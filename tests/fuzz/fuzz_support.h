#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

// Every fuzz target defines the libFuzzer entry point; the replay driver calls the same
// function once per stored input, so each target is also an ordinary test.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz {

// A broken property ends the run: libFuzzer keeps the input as a crash, the replay test fails.
[[noreturn]] void fail(const char* file, int line, const char* condition);

// Reads a fuzz input front to back: single bytes for choices, length-prefixed pieces, the rest.
// Reading past the end gives zeros and empty pieces, so every input is a valid script.
class Input {
  public:
    Input(const std::uint8_t* data, std::size_t size);

    bool atEnd() const { return m_position >= m_size; }
    std::uint8_t byte();
    // A piece whose length (0..maxLength) comes from the next byte.
    QByteArray piece(int maxLength = 255);
    QByteArray rest();

  private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_position = 0;
};

// A folder for targets that read and write files, on a memory file system when there is one
// (a synced write costs nothing there). Created once per process and removed at its end.
QString scratchFolder();

// The bytes of a file; writes it whole (truncating) for a target's starting state.
void writeScratchFile(const QString& path, const QByteArray& bytes);

} // namespace fuzz

#define FUZZ_CHECK(condition) ((condition) ? void(0) : ::fuzz::fail(__FILE__, __LINE__, #condition))
