/*
 * Runs the jobs that an order selects and collects their exhibits into contact sheets. Each job
 * draws into an output of its own on some worker thread. The sheets are put together after all
 * workers are done, in the order of the jobs, so thread timing does not affect them.
 */
#include "art/core/Workshop.h"

#include "art/core/ContactSheet.h"
#include "art/core/Output.h"
#include "art/core/Studio.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <stdexcept>
#include <thread>

namespace art {
namespace {

bool isWanted(const Job& job, const Order& order) {
    const auto isOrdered = [&](const std::string& family) { return order.families.contains(family); };
    const auto isInName = [&](const std::string& part) {
        return std::ranges::any_of(job.names, [&](const auto& name) { return name.find(part) != std::string::npos; });
    };
    // Families and name parts both have to match, but one hit in each is enough.
    return (order.families.empty() || std::ranges::any_of(job.families, isOrdered)) &&
           (order.nameParts.empty() || std::ranges::any_of(order.nameParts, isInName));
}

void runAll(const std::vector<Job>& jobs, std::vector<Output>& outputs) {
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        // The atomic counter hands each index to one worker, so no two touch the same output and
        // no lock is needed.
        for (size_t i = next++; i < jobs.size(); i = next++) {
            try {
                jobs[i].run(outputs[i]);
            } catch (const std::exception& error) {
                throw std::runtime_error(jobs[i].names.front() + ": " + error.what());
            }
        }
    };
    // `hardware_concurrency` may return 0 when the number is unknown.
    std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers)
        worker = std::async(std::launch::async, work);
    // Rethrows a worker's error. The other futures still wait for their threads when destroyed, so
    // the references held by `work` stay valid.
    for (auto& worker : workers)
        worker.get();
}

} // namespace

void fulfil(const Order& order) {
    std::vector<Job> jobs = Studio::allJobs();
    std::erase_if(jobs, [&](const Job& job) { return !isWanted(job, order); });
    std::vector<Output> outputs(jobs.size(), Output(order));
    runAll(jobs, outputs);

    std::map<std::string, std::vector<Exhibit>> exhibits;
    for (size_t i = 0; i < jobs.size(); ++i)
        for (const Exhibit& exhibit : outputs[i].exhibits())
            for (const std::string& family : jobs[i].families)
                if (order.families.empty() || order.families.contains(family))
                    exhibits[family].push_back(exhibit);
    for (const auto& [family, pictures] : exhibits) {
        int number = 0;
        for (const Canvas& page : contactSheets(pictures))
            Output(order).savePreview(numbered(family + "-#", ++number), page);
    }
}

} // namespace art
