constexpr const char* kProjectVersion = "1.0.0";
