// Root of every engine class: features, planes, scripts, rooms, the shell and
// events. Owners delete engine objects through this virtual destructor.
#pragma once

class zelObject {
public:
    zelObject() = default;
    virtual ~zelObject() = default;
};
