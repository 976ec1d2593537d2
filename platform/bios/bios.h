// What the program asked of the BIOS and the mouse driver besides the printer: the equipment
// word, the mouse's interrupt line and the beep. There is no floppy drive and no serial mouse
// driver here; the mouse comes through the terminal, and a port another program holds is found
// by SerialOpen (status 9) instead of by asking a mouse driver.
#pragma once

#include <cstdint>

// MouseDriverIrq when no serial mouse driver answers.
inline constexpr int MOUSE_DRIVER_ERROR = -1;

namespace platform {

struct BiosData {
    virtual std::uint16_t EquipmentWord() const = 0;  // bit 0 floppies, bits 6-7 count - 1
    virtual int MouseIrq() const = 0;                 // interrupt line, or MOUSE_DRIVER_ERROR
    virtual ~BiosData() = default;
};

// Equipment word 0 (no floppy drives), no mouse driver.
class NoBiosData : public BiosData {
  public:
    std::uint16_t EquipmentWord() const override { return 0; }
    int MouseIrq() const override { return MOUSE_DRIVER_ERROR; }
};

struct Speaker {
    virtual void Beep() = 0;
    virtual ~Speaker() = default;
};

// BEL through services().terminal; nothing while no terminal is registered. A terminal cannot be
// told 200 Hz for 100 ms.
class TerminalSpeaker : public Speaker {
  public:
    void Beep() override;
};

}  // namespace platform

std::uint16_t BiosEquipmentWord();
int MouseDriverIrq();
void Beep();
