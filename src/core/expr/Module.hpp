#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/Runtime.hpp"
#include "core/expr/ParseError.hpp"

namespace atelier::core::expr {

struct Program;  // the parsed statements, private to the implementation

// A data module: statements assigning to paths, then an optional `return expr[, expr]`.
//   levelDesc = levelDesc or {}
//   levelDesc.values.startMood = 0
//   levelDesc.objects[3904344489].objects[1].cleanDuration = 4000
//   local base = 500
//   return { delay = base }
// A statement may also be a call (`assert(x)`); `;` between statements is optional;
// `--` and `--[[ ]]` are comments.
class Module {
public:
    // Raises ParseError, its message prefixed "<file>:<line>:<column>: "; `fileName` is for
    // messages only.
    static Module compile(std::string_view text, std::string fileName);
    // Runs the statements against the globals; gives the returned values (none without `return`).
    // Errors name the file and place: "<file>:<line>:<column>: <message>".
    Values run(Runtime& rt) const;
    const std::string& fileName() const { return fileName_; }

    ~Module();
    Module(const Module&) = default;
    Module& operator=(const Module&) = default;

private:
    Module(std::string fileName, std::shared_ptr<const Program> program);
    std::string fileName_;
    std::shared_ptr<const Program> program_;
};

}  // namespace atelier::core::expr
