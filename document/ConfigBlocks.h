#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "document/ConfigLines.h"
#include "document/ConfigScan.h"

// Which label's or taskbar's text each line of a file stands in: the walk over blocks that the
// read of a label and the search for an update's lines share.
namespace config_read {

enum class Side : std::uint8_t { None, Label, Taskbar };

struct Block {
    Side side = Side::None;
    int owner = -1;  // -1 while a block's header has not yet said whose it is, or never did
    bool closed = false;
};

struct Walked {
    std::uint64_t number, offset, size;
    bool cut;
    std::string_view text;
    LineClass c;
    Block block;
    std::string_view section;  // the title of the tool's section the line stands in
};

// A block is the text the tool wrote for one label or taskbar: from ";Modules Hook" (with the
// empty line and the text edit switch before it), a "*Label" or "*Dockline" line, the taskbar
// text's first comment, or the first line of a label or taskbar after another's, up to the start
// of the next block. A line that is none of the tool's (a comment or setting typed into the
// block) holds it: the block goes on when a line of its label or one of the tool's comments
// follows before the next block starts, and ends at that line otherwise, so that what follows
// the tool's text stays as it is.
// Lines whose block is not known yet (an empty line may still open the next block, a held block
// may still go on) wait in a short queue.
class BlockWalker {
  public:
    BlockWalker(const Classifier* classifier, std::function<void(const Walked&)> emit)
        : classifier_(classifier), emit_(std::move(emit)) {}

    void Take(const Line& line) { Take(line, classifier_->Classify(line.text)); }

    // A line classified by the caller.
    void Take(const Line& line, const LineClass& lineClass);

    void Finish();

    // ---- For a walk that looks at part of the lines only (OwnedFinder, in ConfigOwned.cpp) ----
    // Whether a full queue forced a decision: one the part walked may take otherwise.
    bool Crowded() const { return crowded_; }
    // The label-side block the lines go on that has no owner yet, or whose owner is owner, when
    // the lines go on one.
    bool InOpenOrOwnBlock(int owner) {
        if (current_ < 0) return false;
        const Block& block = At(current_);
        return !block.closed && block.side == Side::Label &&
               (block.owner < 0 || block.owner == owner);
    }
    // Whether every line taken is decided but the run of empty lines, comments and switches at
    // the end, which a block starting after them may still claim; no line is held.
    bool OnlyTailWaits() const { return !held_ && tail_ == 0; }
    // The lines of that run, taken out without being handed on.
    std::vector<std::pair<Line, std::string>> TakeTail();

  private:
    struct Item {
        std::uint64_t number, offset, size;
        bool cut;
        std::string text;
        LineClass c;
        int block;
        std::uint64_t seq = 0;
    };

    static bool IsOwned(Kind k) {
        return k == Kind::StarLabel || k == Kind::LabelLine || k == Kind::StarDockline ||
               k == Kind::TaskbarLine;
    }
    static Side SideOf(Kind k) {
        return k == Kind::StarDockline || k == Kind::TaskbarLine ? Side::Taskbar : Side::Label;
    }
    static bool StartsBlock(Kind k) {
        return IsOwned(k) || k == Kind::ModulesHook || k == Kind::TaskbarStart;
    }

    // The held block ends where the line that held it stands: what came after is no one's.
    void EndHeld();

    // Lines held back at most, and bytes of them: beyond, the oldest are decided as they stand.
    static constexpr std::size_t kQueueLines = 4096;
    static constexpr std::size_t kQueueBytes = 16u << 20;

    Block& At(int id) { return blocks_[static_cast<std::size_t>(id - firstBlock_)]; }

    int Start(Side side, int owner);
    void Close(int id);
    void Claim(std::size_t from, int block);
    void Push(Item&& item, int block, bool fixesTail);

    // A line with a label's or taskbar's name: it goes on the block of that name, answers an open
    // header, or starts a block of its own with the tool's comments right before it.
    void Owned(Item&& item, Side side, Block* block);

    void Flush(bool all);
    void Emit(const Item& item);

    const Classifier* classifier_;
    std::function<void(const Walked&)> emit_;
    bool crowded_ = false;
    std::deque<Item> queue_;
    std::size_t tail_ = 0;  // queue_[tail_..] may still go to a block that starts after them
    std::size_t bytes_ = 0;
    std::deque<Block> blocks_;
    int firstBlock_ = 0;
    int current_ = -1;
    int sectionBlock_ = -2;
    std::string section_;
    std::uint64_t seq_ = 0;
    bool held_ = false;  // a line none of the tool's holds the current block
    std::uint64_t heldFrom_ = 0;
};

// Every line of source, in order, with the block it stands in; names are the file's (Scan). The
// problem when the lines cannot be read.
std::string Walk(const LineSource& source, const Scanned& names,
                 const std::function<void(const Walked&)>& each);

}  // namespace config_read
