// The graphics driver keeps a few kilobytes in its globals until the process ends. Once it is unloaded the leak checker
// no longer sees those globals and blames us, so sanitized tests never unload a library.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
