// Linked into every sanitized program. The leak checker follows the thread-local memory of libraries loaded at run
// time by watching each lookup of it. For the software driver's compiler, that record is now and then garbage by the
// time of the check, and the checker crashes at the end of a clean run. Without the watch it still scans every
// thread's stack and static thread-local memory, and still finds leaks.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
