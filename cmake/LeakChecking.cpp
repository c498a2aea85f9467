// Keeps the leak checker's eyes on our own code.

/// A graphics driver that stays loaded keeps its tables reachable; unloaded, they would all count as leaks.
extern "C" int dlclose(void*) {
    return 0;
}

/// Fontconfig stores offsets in place of pointers, which the checker cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}
