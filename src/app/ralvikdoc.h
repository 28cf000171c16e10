// The document: the program keeps no data in it; all state lives in the view and the frame.
#pragma once

namespace ralvik {

class CRalvikDoc {
public:
    bool OnNewDocument() { return true; }
    // Reads and writes nothing in either direction.
    void Serialize(bool storing) { (void)storing; }
};

}  // namespace ralvik
