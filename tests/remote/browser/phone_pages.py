#!/usr/bin/env python3
"""Drives the phone remote and the live page in headless Chromium at 390 x 844.

Usage: phone_pages.py REMOTE_URL LIVE_URL [SCREENSHOT_DIR]

On /remote it waits for the live state, taps the level 一等奖, taps the start button
(id toggle), then taps it again to stop, and waits until the winners (id winners) show; it
prints one line "winner: <entry>" per winner. On /live it checks that the results (id
results) list the same winners under 一等奖. With SCREENSHOT_DIR it saves both pages there.
Exits 0 on success, 1 with the reason otherwise.
"""

import sys
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support import expected_conditions as ec
from selenium.webdriver.support.ui import WebDriverWait


def browser(profile):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--disable-dev-shm-usage", "--hide-scrollbars",
                     "--force-device-scale-factor=1", "--user-data-dir=" + profile,
                     "--window-size=390,844", "--lang=zh-CN"):
        options.add_argument(argument)
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.set_window_size(390, 844)
    # The window's size includes no browser chrome when headless: the page gets 390 x 844.
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": 390, "height": 844, "deviceScaleFactor": 2,
                            "mobile": True})
    return driver


def tap(driver, element):
    driver.execute_script("arguments[0].scrollIntoView({block: 'center'})", element)
    element.click()


def level_button(driver, name):
    for button in driver.find_elements(By.CSS_SELECTOR, "#levels button"):
        if button.text.startswith(name):
            return button
    return None


def run_remote(driver, url, shots):
    wait = WebDriverWait(driver, 20)
    driver.get(url)
    wait.until(ec.text_to_be_present_in_element((By.ID, "connection"), "已连接"))
    wait.until(lambda d: level_button(d, "一等奖") is not None)
    tap(driver, level_button(driver, "一等奖"))
    wait.until(ec.text_to_be_present_in_element((By.ID, "level"), "一等奖"))
    toggle = driver.find_element(By.ID, "toggle")
    width = toggle.size["width"]
    if width < 300:
        raise AssertionError("the start button is %d px wide on a 390 px phone" % width)
    wait.until(lambda d: d.find_element(By.ID, "toggle").is_enabled())
    tap(driver, toggle)
    wait.until(ec.text_to_be_present_in_element((By.ID, "toggle"), "停止"))
    if shots:
        driver.save_screenshot(shots + "/remote-rolling.png")
    wait.until(lambda d: d.find_element(By.ID, "toggle").is_enabled())
    tap(driver, driver.find_element(By.ID, "toggle"))
    wait.until(lambda d: len(d.find_elements(By.CSS_SELECTOR, "#winners li")) == 3)
    wait.until(ec.text_to_be_present_in_element((By.ID, "toggle"), "开始"))
    winners = [li.text for li in driver.find_elements(By.CSS_SELECTOR, "#winners li")]
    if shots:
        driver.execute_script("window.scrollTo(0, 0)")
        driver.save_screenshot(shots + "/remote.png")
    return winners


def run_live(driver, url, winners, shots):
    wait = WebDriverWait(driver, 20)
    driver.get(url)
    wait.until(ec.text_to_be_present_in_element((By.ID, "connection"), "已连接"))
    wait.until(lambda d: len(d.find_elements(By.CSS_SELECTOR, "#results li")) == 3)
    group = driver.find_element(By.CSS_SELECTOR, "#results .level-results h3").text
    if not group.startswith("一等奖"):
        raise AssertionError("the results are grouped under " + group)
    listed = [li.text for li in driver.find_elements(By.CSS_SELECTOR, "#results li")]
    if sorted(listed) != sorted(winners):
        raise AssertionError("the live page lists %s, the remote showed %s" % (listed, winners))
    if shots:
        driver.save_screenshot(shots + "/live.png")
        driver.get(url.replace("/live#", "/live?bg=transparent#"))
        wait.until(lambda d: len(d.find_elements(By.CSS_SELECTOR, "#results li")) == 3)
        driver.save_screenshot(shots + "/live-transparent.png")


def main():
    remote_url, live_url = sys.argv[1], sys.argv[2]
    shots = sys.argv[3] if len(sys.argv) > 3 else None
    with tempfile.TemporaryDirectory() as profile:
        driver = browser(profile)
        try:
            winners = run_remote(driver, remote_url, shots)
            for winner in winners:
                print("winner: " + winner, flush=True)
            run_live(driver, live_url, winners, shots)
        except Exception as error:  # the reason goes to the test's output
            print("failed: %r" % error, flush=True)
            try:
                print(driver.find_element(By.TAG_NAME, "body").text, flush=True)
            except Exception:
                pass
            return 1
        finally:
            driver.quit()
    return 0


if __name__ == "__main__":
    sys.exit(main())
