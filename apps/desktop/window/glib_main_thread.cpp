#include "apps/desktop/window/glib_main_thread.hpp"

#include <glib.h>

namespace sorvelt::window {
namespace {

gboolean run_once(gpointer data) {
    (*static_cast<shell::MainThread::Task*>(data))();
    return G_SOURCE_REMOVE;
}

void release(gpointer data) {
    delete static_cast<shell::MainThread::Task*>(data);
}

}  // namespace

void GlibMainThread::post(Task task) {
    // Sources of one priority are dispatched in the order they were
    // attached.
    GSource* source = g_idle_source_new();
    g_source_set_priority(source, G_PRIORITY_DEFAULT);
    g_source_set_callback(source, run_once, new Task(std::move(task)), release);
    g_source_attach(source, nullptr);
    g_source_unref(source);
}

}  // namespace sorvelt::window
