// Built into every program of a sanitized build, so that a test run by hand meets what it meets under ctest.
//
// Both sanitizers keep a record of their own of the thread-local blocks that glibc gives a library loaded at
// run time (the graphics driver is one), and guess where such a block begins from a layout that glibc gave up
// long ago: where a block from the heap happens to begin 16 bytes into a page, they read a size from the
// bytes before it. A size of gigabytes kills the leak check at exit ("Tracer caught signal 11") after every
// test has passed, by chance, as the heap falls. Those blocks are on the heap, which the leak check scans
// whole and the thread sanitizer follows from their allocation, so the record adds nothing to either.
#define MOONWARDEN_DEFAULT_OPTIONS "intercept_tls_get_addr=0"

extern "C" __attribute__((visibility("default"))) const char* __asan_default_options() {
    return MOONWARDEN_DEFAULT_OPTIONS;
}

extern "C" __attribute__((visibility("default"))) const char* __tsan_default_options() {
    return MOONWARDEN_DEFAULT_OPTIONS;
}

// The loopback test server's library isn't built for TSan, which sees the memory that its calls copy and
// compare, but not the guards of its functions' statics: the first request that one of its threads parses
// builds the set of methods that request lines are held to, and a later one on another thread finds it built
// by a check that TSan can't see, and reads it as in a race. So TSan leaves out what the library's own calls
// touch; the tests' code it watches.
extern "C" __attribute__((visibility("default"))) const char* __tsan_default_suppressions() {
    return "called_from_lib:libcpp-httplib.so\n";
}
