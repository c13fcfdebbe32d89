// Linked into sanitized programs only: what the leak checker needs to get along with the OpenGL driver.

/// The driver keeps memory in its globals. Once it is unloaded, the checker no longer sees them and calls that a leak.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

/// The checker guesses where a loaded library's thread-local storage ends, now and then wrongly, and then crashes.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
