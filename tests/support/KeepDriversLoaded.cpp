#ifdef __SANITIZE_ADDRESS__

// Once the GL driver is unloaded, all that its globals pointed to would count as leaked. Keeping it
// loaded leaves the leak check with nothing to suppress.
extern "C" [[gnu::visibility("default")]] int dlclose(void* /*library*/) {
    return 0;
}

#endif
