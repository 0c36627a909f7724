// The Windows programs' replacements for the C++ runtime's failure paths. The programs
// throw nothing and catch nothing, so the runtime's exception machinery (the unwinder,
// the exception classes, a second string type for their messages, the demangler behind
// the verbose terminate handler) would only add bytes. A failure the library would have
// thrown, and an allocation that finds no memory, end the program at once with a message
// that says so. Linked as an object into each program, never from an archive, so that
// the library's own copies are never pulled in beside these.
#include <windows.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

static const UINT kFailureExitCode = 3;

[[noreturn]] static void EndProgram(const char* what, const char* detail)
{
    char text[512];
    std::snprintf(text, sizeof text, "%s%s%s\nThe program ends now.", what, detail && *detail ? ": " : "",
                  detail ? detail : "");
    std::fputs(text, stderr);
    std::fputs("\n", stderr);
    MessageBoxA(NULL, text, NULL, MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
    ExitProcess(kFailureExitCode);
}

[[noreturn]] static void OutOfMemory()
{
    EndProgram("Not enough memory", nullptr);
}

[[noreturn]] static void InternalError(const char* detail)
{
    EndProgram("Internal error", detail);
}

void* operator new(std::size_t bytes)
{
    void* block = std::malloc(bytes ? bytes : 1);
    if (block == nullptr) OutOfMemory();
    return block;
}

void* operator new[](std::size_t bytes)
{
    return operator new(bytes);
}

void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }

namespace __gnu_cxx {
// What std::terminate calls: no demangled type names, only the message.
void __verbose_terminate_handler()
{
    InternalError("terminate called");
}
}  // namespace __gnu_cxx

namespace std {
void __throw_bad_exception() { InternalError("bad exception"); }
void __throw_bad_alloc() { OutOfMemory(); }
void __throw_bad_array_new_length() { OutOfMemory(); }
void __throw_bad_cast() { InternalError("bad cast"); }
void __throw_bad_typeid() { InternalError("bad typeid"); }
void __throw_logic_error(const char* what) { InternalError(what); }
void __throw_domain_error(const char* what) { InternalError(what); }
void __throw_invalid_argument(const char* what) { InternalError(what); }
void __throw_length_error(const char* what) { InternalError(what); }
void __throw_out_of_range(const char* what) { InternalError(what); }
void __throw_runtime_error(const char* what) { InternalError(what); }
void __throw_range_error(const char* what) { InternalError(what); }
void __throw_overflow_error(const char* what) { InternalError(what); }
void __throw_underflow_error(const char* what) { InternalError(what); }
// The format's numbers are left out: the text already names what was out of range.
void __throw_out_of_range_fmt(const char* format, ...) { InternalError(format); }
}  // namespace std

// The string members the programs use, made here without unwind tables; otherwise the
// library's prebuilt copy comes in with its exception tables and the personality routine.
template class std::basic_string<char>;
