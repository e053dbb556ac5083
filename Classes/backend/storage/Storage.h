#pragma once

#include <functional>
#include <string>

namespace vyr {

// The backend client's files, by name. Each is sealed with a digest and scrambled, and its previous version
// stays behind as a ".bak" copy until the new one is whole and on the disk. A file is written anew, never
// through a link, and a folder found in its place is kept aside. The writing is left to the file
// writer's thread, and a read sees what was last handed over. Files saved within a `FileWriter::Together`
// land as one, and the first use completes a set that an earlier run left unfinished. Any thread may call,
// one per file at a time.
class Storage {
public:
    static Storage* getInstance();

    const std::string& getRootPath() const { return mRootPath; }

    // Leaves the text alone when neither the file nor its copy is sound. Damaged files are deleted, and so
    // are files far larger than any that the game writes, unread.
    bool readData(const std::string& name, std::string& text) const;
    // An empty text deletes the file, which is always taken. False for a name that is no plain file name, and
    // while the disk refuses the file, whose newest text the writer keeps and writes once the disk takes it.
    bool saveData(const std::string& name, const std::string& text) const;
    // The same, and once this version is whole on the disk, `onStored` runs on the writer's thread: not when
    // a newer version replaces it before it is written, nor while its write fails.
    bool saveData(const std::string& name, const std::string& text, std::function<void()> onStored) const;
    // Deletes the file and its copy, and tells whether there was a copy.
    bool remove(const std::string& name) const;
    // Whether the disk refused the last write of the file, which the writer makes up for.
    bool hasFailed(const std::string& name) const;
    // Runs `then` once every version of the file saved so far is on the disk, or the disk has refused the
    // newest: on the writer's thread, or at once on the caller's.
    void whenSettled(const std::string& name, std::function<void()> then) const;

private:
    Storage();
    void completeJournal() const;

    std::string mRootPath;
};

} // namespace vyr
