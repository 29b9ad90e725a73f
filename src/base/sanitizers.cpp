#ifdef __SANITIZE_ADDRESS__
/// Keeps the graphics drivers loaded until exit. Once they are unloaded, whatever they still hold
/// looks like a leak from nowhere, and cannot be told from one of ours.
extern "C" int dlclose(void* /*library*/) { return 0; }
#endif
