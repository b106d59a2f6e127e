// Linked into every sanitized program. Mesa's drivers keep a few allocations in their globals, which look like leaks
// once the driver is unloaded. With every library kept in place, no leak needs to be suppressed.
extern "C" [[gnu::visibility("default")]] int dlclose(void* /*library*/) {
    return 0;
}
