#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace bench {

// Reads the number of a "Key:   1234 kB" line of a /proc file (status, smaps_rollup);
// 0 when the key is not there.
inline double kbField(const std::string& file, const std::string& key) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(key + ":", 0) == 0) {
            std::istringstream fields(line.substr(key.size() + 1));
            double kb = 0;
            fields >> kb;
            return kb;
        }
    }
    return 0;
}

} // namespace bench
