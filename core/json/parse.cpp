#include "core/json/parse.hpp"

#include <nlohmann/json.hpp>

namespace sorvelt::json {
namespace {

// nlohmann's SAX interface used as a tokenizer: it reports integer, unsigned
// and floating literals apart and every key, which its own DOM would merge.
class Builder : public nlohmann::json_sax<nlohmann::json> {
public:
    bool null() override { return add(Value(Null{})); }
    bool boolean(bool b) override { return add(Value(b)); }
    bool number_integer(number_integer_t i) override { return add(Value(static_cast<std::int64_t>(i))); }
    bool number_unsigned(number_unsigned_t u) override { return add(Value(static_cast<std::uint64_t>(u))); }
    bool number_float(number_float_t d, const string_t& literal) override {
        Literal kind = Literal::big_integer;
        if (literal.find_first_of("eE") != string_t::npos) kind = Literal::exponent;
        else if (literal.find('.') != string_t::npos) kind = Literal::fraction;
        return add(Value(Real{d, kind}));
    }
    bool string(string_t& s) override { return add(Value(std::move(s))); }
    bool binary(binary_t&) override { return fail("binary values are not JSON"); }

    bool start_object(std::size_t) override { return open(Value(Object{})); }
    bool key(string_t& k) override {
        pending_key_ = std::move(k);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Value(Array{})); }
    bool end_array() override { return close(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        if (error_.empty()) error_ = e.what();
        return false;
    }

    Value take() { return std::move(root_); }
    const std::string& error() const { return error_; }

private:
    bool fail(std::string message) {
        if (error_.empty()) error_ = std::move(message);
        return false;
    }

    // Places a finished value in its container, or makes it the root.
    Value* place(Value value) {
        if (stack_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Value& parent = *stack_.back();
        if (parent.is_array()) {
            parent.as_array().push_back(std::move(value));
            return &parent.as_array().back();
        }
        parent.as_object().push_back(Member{std::move(pending_key_), std::move(value)});
        return &parent.as_object().back().value;
    }

    bool add(Value value) {
        place(std::move(value));
        return true;
    }

    bool open(Value container) {
        if (static_cast<int>(stack_.size()) >= max_depth) {
            return fail("JSON nesting deeper than " + std::to_string(max_depth) + " levels");
        }
        stack_.push_back(place(std::move(container)));
        return true;
    }

    bool close() {
        stack_.pop_back();
        return true;
    }

    Value root_;
    // Open containers, innermost last. Pointers stay valid because only the
    // innermost container grows while it is open.
    std::vector<Value*> stack_;
    std::string pending_key_;
    std::string error_;
};

}  // namespace

Result<Value> parse(std::string_view text) {
    Builder builder;
    bool ok = false;
    try {
        ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const std::exception& e) {
        return std::unexpected(Error{e.what()});
    }
    if (!ok) {
        return std::unexpected(Error{builder.error().empty() ? "malformed JSON" : builder.error()});
    }
    return builder.take();
}

}  // namespace sorvelt::json
