// links: dovenar_shell
// The view page's reader over any report file and any size limit: it ends, stays in its
// buffer, and shows the file as it is, or its first whole lines within the limit.
// fuzz-options: -max_len=8192
#include "dovenar/shell/report_view.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in = {data, size};
    size_t limit = (size_t)TakeIntIn(&in, 0, 9000);
    static const std::string path = ScratchPath("VivadezAvizu.txt");
    WriteWholeFile(path, in.data, in.size);
    FUZZ_DESCRIBE("limit %zu, file of %zu bytes", limit, in.size);

    bool cut = true;
    char* text = LoadReportText(path.c_str(), limit, &cut);
    if (in.size == 0) {
        FUZZ_CHECK(text == nullptr);
        return 0;
    }
    FUZZ_CHECK(text != nullptr);
    size_t shown = std::strlen(text);   // a NUL in the file ends the shown text early
    if (!cut) {
        FUZZ_CHECK(in.size <= limit);
        FUZZ_CHECK(std::memcmp(text, in.data, shown) == 0);
        FUZZ_CHECK(shown == in.size || in.data[shown] == 0);
    } else {
        FUZZ_CHECK(in.size > limit && shown <= limit);
        FUZZ_CHECK(std::memcmp(text, in.data, shown) == 0);
    }
    std::free(text);
    return 0;
}
