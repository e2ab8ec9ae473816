#ifdef __SANITIZE_ADDRESS__

// The address sanitizer's runtime guesses the extent of each dynamic thread-local block from the
// two words before it whenever the block starts 16 bytes past a page boundary. The GL driver's
// shader compiler has such a block, and it comes from the sanitizer's own heap, so about one run
// in several gets the heap's chunk header instead: the leak check then scans a range that starts
// near address zero and its tracer crashes at exit, after every test has passed. Not following the
// blocks costs the leak check nothing, as each one is a heap block that the thread's own table
// points to, and it still scans the threads' stacks, registers and static thread-local storage.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

#endif
